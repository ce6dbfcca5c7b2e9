#pragma once

#include "game/specialized/levels/levelStationAs.h"

// How a layer of a dish, once it is filled, comes to rest.

namespace zest {

/// A topping drops into place.
inline void dropIntoPlace(levelStationAs& level, Clip& layer) {
    constexpr double kRaisedScale = 1.3;
    const Point rest = layer.scale();
    layer.setScale(rest.x * kRaisedScale, rest.y * kRaisedScale);
    level.playTime().tween(layer, {.scaleX = rest.x, .scaleY = rest.y}, 0.2s);
}

/// A sauce spreads while its bottle pours.
inline void spreadOut(levelStationAs& level, Clip& layer) {
    constexpr double kFirstDropScale = 0.1;
    layer.setScale(kFirstDropScale);
    level.playTime().tween(layer, {.scaleX = 1, .scaleY = 1}, 0.7s);
}

}  // namespace zest
