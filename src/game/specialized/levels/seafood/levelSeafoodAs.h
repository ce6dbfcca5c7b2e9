#pragma once

#include "game/specialized/levels/machines/FryingPan.h"

namespace zest {

/// The seafood station: a fried main and a garnish on a platter, with extras and sauces.
class levelSeafoodAs final : public levelStationAs {
public:
    explicit levelSeafoodAs(VarClass& vars);

private:
    void showOrder(Clip& ticket) override;
    DropRules dropRules(ItemCode code) override;
    bool leavesShelf(ItemCode code) const override;
    TutorialSteps tutorialSteps() override;
    void stopStation() override;
    ServedDish collectDish() override;

    void dropOnPlatter(ItemCode code);
    void addTrimming(ItemCode code);
    void place(int slot, ItemCode code);
    /// Moves the main from the pan to the platter.
    void puneCarne();
    void resetFarfurie();  // empties the platter

    Clip& _mcReteta;  // the dish
    Slots _slots;
    FryingPan _pan;
};

}  // namespace zest
