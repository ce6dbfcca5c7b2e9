#pragma once

#include "game/reusables/ui/Animations.h"
#include "game/specialized/levels/batter/BatterStation.h"

namespace zest {

/// The pancake station, whose pan stands on an open flame.
class levelPancakeAs final : public BatterStation {
public:
    explicit levelPancakeAs(VarClass& vars)
        : BatterStation(vars, Station::Pancake, {.name = "mcTigaie", .freshFrame = 19}) {}

private:
    void showHeat(bool on) override { showPlaying(scene()["mcFlames"], on); }
};

}  // namespace zest
