#pragma once

#include "game/specialized/levels/batter/BatterStation.h"

namespace zest {

/// The waffle station, whose iron closes while it cooks.
class levelWaffleAs final : public BatterStation {
public:
    explicit levelWaffleAs(VarClass& vars)
        : BatterStation(vars, Station::Waffle, {.name = "mcAparat", .freshFrame = 15}) {}

private:
    enum class IronFrame { Open = 1, Closed };

    void showHeat(bool on) override {
        scene()["mcAparat"].showFrame(on ? IronFrame::Closed : IronFrame::Open);
    }
};

}  // namespace zest
