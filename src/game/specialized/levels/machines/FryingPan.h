#pragma once

#include "game/specialized/levels/machines/CookingBar.h"

namespace zest {

/// The frying pan of the fast-food and the seafood station, with its stop button and its upgrade by video.
/// It holds one food at a time, which leaves it for the bin or for the plate.
class FryingPan final : public Owner {
public:
    /// It fries `items`. `onPlate` runs when its food is dropped on `plate`, and calls `empty` if it takes
    /// it.
    FryingPan(levelStationAs& level, ItemGroup items, const Clip& plate, Action onPlate);

    /// How a carried item gets into the pan. An egg is cracked before it fries.
    DropRule dropRule(ItemCode code);
    DropRule eggDropRule(ItemCode code);

    ItemCode food() const { return _items.codeOf(_food.frame()); }
    Doneness doneness() const { return _bar.doneness(); }
    void empty();
    /// The level has stopped.
    void stop();

    /// From the shelf through the pan to the plate.
    TutorialSteps tutorialSteps(ItemCode code) const;

private:
    void putIn(ItemCode code);
    void fryItem(ItemCode code);
    void crackEgg(ItemCode code);
    void fry(Clip& looks);
    void showHeat(bool on);
    void dragElemTigaie();  // takes the food out
    void upgradeTigaie();   // a better pan for a video
    void showUpgrade();
    bool upgraded() const;

    levelStationAs& _level;
    ItemGroup _items;
    const Clip& _plate;
    Action _onPlate;
    Clip& _pan;
    Clip& _food;
    Clip& _stopButton;
    Clip& _upgradeButton;
    CookingBar _bar;
    Job _sizzle;
};

}  // namespace zest
