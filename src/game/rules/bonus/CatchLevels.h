#pragma once

#include <algorithm>
#include <array>

#include "engine/core/Time.h"

// The pace of the catch game.

namespace zest {

struct CatchLevel {
    Duration length;
    Duration dropInterval;
    Duration fallTime;
};

inline constexpr std::array<CatchLevel, 4> kCatchLevels{{
    {.length = 6s, .dropInterval = 2000ms, .fallTime = 4s},
    {.length = 10s, .dropInterval = 1500ms, .fallTime = 3s},
    {.length = 12s, .dropInterval = 1000ms, .fallTime = 2s},
    {.length = 17s, .dropInterval = 750ms, .fallTime = 1s},
}};

inline constexpr Duration kFirstDropDelay = 500ms;
inline constexpr int kDropPoints = 10;
/// The kinds of one round of drops, before they are shuffled.
inline constexpr std::array<int, kDropPoints> kDropKinds{1, 2, 3, 1, 2, 3, 1, 2, 3, 1};

/// Where one step at this tilt, in g, takes the cart.
constexpr double steerCart(double x, double tilt) {
    constexpr double kPixelsPerG = 70, kLeftEnd = 390, kRightEnd = 735;
    return std::clamp(x - kPixelsPerG * tilt, kLeftEnd, kRightEnd);
}

}  // namespace zest
