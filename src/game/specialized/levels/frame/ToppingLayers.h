#pragma once

#include "game/specialized/levels/levelStationAs.h"

namespace zest {

/// The layers of a dish that takes each shelf item once, in any order: a pizza, a waffle or a pancake. They
/// fill from `mc_0` on, and the placed list in `VarClass` keeps step with them.
class ToppingLayers {
public:
    ToppingLayers(levelStationAs& level, const Clip& dish);

    /// Adds a topping, or a sauce.
    void strew(ItemCode code);
    void drizzle(ItemCode code);
    /// Empties the layers and gives the shelf its items back.
    void clear();

    ItemCodes codes() const { return _layers.codes(); }
    /// Leaves them in the dish snapshot.
    void record() const;

private:
    Clip& add(ItemCode code);

    levelStationAs& _level;
    Slots _layers;
};

}  // namespace zest
