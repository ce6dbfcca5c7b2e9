#pragma once

#include "game/specialized/levels/levelStationAs.h"

// How a layer of a dish, once it is filled, comes to rest.

namespace zest {

/// The layer starts at `start` times its resting size and comes back to that size.
inline void growToRest(levelStationAs& level, Clip& layer, double start, Duration length) {
    const Point rest = layer.scale();
    layer.setScale(rest.x * start, rest.y * start);
    level.playTime().tween(layer, {.scaleX = rest.x, .scaleY = rest.y}, length);
}

/// A topping drops into place.
inline void dropIntoPlace(levelStationAs& level, Clip& layer) {
    growToRest(level, layer, 1.3, 0.2s);
}

/// A sauce spreads while its bottle pours.
inline void spreadOut(levelStationAs& level, Clip& layer) {
    growToRest(level, layer, 0.1, 0.7s);
}

}  // namespace zest
