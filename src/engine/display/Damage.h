#pragma once

#include <span>
#include <vector>

#include "engine/display/DrawList.h"

namespace zest {

/// The part of the stage outside which a sprite changes nothing.
Rect reachOf(const Sprite& sprite);

/// Rectangles, none overlapping another, outside which the two lists look the same.
std::vector<Rect> damageBetween(const DrawList& before, const DrawList& after);
/// Whether two sprites look the same.
using SpritesAlike = bool (*)(const Sprite&, const Sprite&);

/// The same for two runs of sprites, such as the bottoms of two lists.
std::vector<Rect> damageBetween(
    std::span<const Sprite> before, std::span<const Sprite> after,
    SpritesAlike alike = [](const Sprite& one, const Sprite& other) { return one == other; });

}  // namespace zest
