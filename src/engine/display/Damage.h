#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/display/DrawList.h"

namespace zest {

/// The part of the stage outside which a sprite changes nothing.
Rect reachOf(const Sprite& sprite);

/// Rectangles, none overlapping another, outside which the two lists look the same.
std::vector<Rect> damageBetween(const DrawList& before, const DrawList& after);
/// The same for two runs of sprites, such as the bottoms of two lists.
std::vector<Rect> damageBetween(std::span<const Sprite> before, std::span<const Sprite> after);

/// How far each sliding layer of `before` has moved in `after`: not at all if it was also turned or resized.
std::vector<Point> slidesBetween(const DrawList& before, const DrawList& after);
/// The slide of a sprite's layer, none for a sprite in no layer.
Point slideOf(const std::vector<Point>& slides, int layer);
/// The damage between two runs of sprites from frames between which layers slid, where the stage shows in
/// both what it showed before: `before` moved with its layers, or all of it by `move`, and paired off with
/// `after` by rounding's allowance.
std::vector<Rect> damageAfterSlide(std::span<const Sprite> before, std::span<const Sprite> after,
                                   const std::vector<Point>& slides,
                                   std::optional<Point> move = std::nullopt);

}  // namespace zest
