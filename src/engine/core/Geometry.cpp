/*
 * Places points and rectangles by scale, turn and move, and can undo or combine such placements.
 * The order of the three matters, and `undo` takes them backwards.
 */
#include "engine/core/Geometry.h"

#include <cmath>
#include <numbers>

namespace zest {
namespace {

// The y axis points down, so a positive angle turns clockwise: (1, 0) turned by 90 degrees lands
// at about (0, 1).
Point turned(Point p, double degrees) {
    if (degrees == 0) return p;
    const double radians = degrees * std::numbers::pi / 180;
    const double sine = std::sin(radians);
    const double cosine = std::cos(radians);
    return {p.x * cosine - p.y * sine, p.x * sine + p.y * cosine};
}

}  // namespace

Point Transform::apply(Point local) const {
    return position + turned({local.x * scale.x, local.y * scale.y}, rotation);
}

Rect Transform::apply(const Rect& local) const {
    if (local.empty()) return {};
    // A turn or a negative scale can swap the corners, so all four are compared. A 2 by 1
    // rectangle turned by 90 degrees comes out about 1 wide and 2 high.
    const Point a = apply(local.origin());
    const Point b = apply(Point{local.right(), local.y});
    const Point c = apply(Point{local.x, local.bottom()});
    const Point d = apply(Point{local.right(), local.bottom()});
    const auto [left, right] = std::minmax({a.x, b.x, c.x, d.x});
    const auto [top, bottom] = std::minmax({a.y, b.y, c.y, d.y});
    return Rect::between({left, top}, {right, bottom});
}

Point Transform::undo(Point outer) const {
    if (scale.x == 0 || scale.y == 0) return {HUGE_VAL, HUGE_VAL};
    const Point upright = turned(outer - position, -rotation);
    return {upright.x / scale.x, upright.y / scale.y};
}

Transform Transform::operator*(const Transform& inner) const {
    // Mirroring one axis reverses the sense of the inner turn, so 30 degrees becomes -30.
    // Mirroring both is a half turn and leaves it alone.
    const bool mirrored = (scale.x < 0) != (scale.y < 0);
    return {.position = apply(inner.position),
            .scale = {scale.x * inner.scale.x, scale.y * inner.scale.y},
            .rotation = rotation + (mirrored ? -inner.rotation : inner.rotation)};
}

}  // namespace zest
