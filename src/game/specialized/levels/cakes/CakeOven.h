#pragma once

#include "game/specialized/levels/machines/CookingBar.h"

namespace zest {

/// The bakery's oven. It bakes one base at a time, until the player takes hold of it; a base that is put back
/// bakes no further. The base is missing from the shelf from the moment that it goes in.
class CakeOven {
public:
    /// `onPlate` hears that the base has been let go over `plate`; it stays in the oven until `empty`.
    CakeOven(levelStationAs& level, const Clip& plate, Action onPlate);

    /// For a base that is carried from the shelf.
    DropRule dropRule(ItemCode base);

    ItemCode base() const { return _mcDragCuptor.frame(); }
    Doneness doneness() const { return _bar.doneness(); }
    void empty();
    /// The level has stopped.
    void stop() { _bar.halt(); }

    TutorialSteps tutorialSteps(ItemCode base) const;

private:
    void bake(ItemCode base);
    void takeOut();

    levelStationAs& _level;
    const Clip& _plate;
    Action _onPlate;
    const Clip& _mcLocCuptor;  // where the oven takes a base
    Clip& _mcDragCuptor;       // the base in the oven
    CookingBar _bar;
};

}  // namespace zest
