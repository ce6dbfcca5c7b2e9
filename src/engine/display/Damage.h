#pragma once

#include <vector>

#include "engine/display/DrawList.h"

namespace zest {

/// The part of the stage outside which a sprite changes nothing.
Rect reachOf(const Sprite& sprite);

/// Rectangles, none overlapping another, outside which the two lists look the same.
std::vector<Rect> damageBetween(const DrawList& before, const DrawList& after);

}  // namespace zest
