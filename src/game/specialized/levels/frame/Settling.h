#pragma once

#include "game/specialized/levels/levelStationAs.h"

// How a layer of a dish, once it is filled, comes to rest.

namespace zest {

/// A topping drops into place.
inline void dropIntoPlace(levelStationAs& level, Clip& layer) {
    const Point rest = layer.scale();
    layer.setScale(rest.x * 1.3, rest.y * 1.3);
    level.playTime()->tween(layer, {.scaleX = rest.x, .scaleY = rest.y}, 0.2s);
}

/// A sauce spreads while its bottle pours.
inline void spreadOut(levelStationAs& level, Clip& layer) {
    layer.setScale(0.1);
    level.playTime()->tween(layer, {.scaleX = 1, .scaleY = 1}, 0.7s);
}

}  // namespace zest
