#include "platform/sdl/TexturePlace.h"

#include <cmath>

namespace zest {
namespace {

/// How far from the size of its texture a picture may be shown and still be copied pixel for pixel.
constexpr double kNearlyWhole = 0.01;

Point snapped(Point p) {
    return {std::floor(p.x + 0.501), std::floor(p.y + 0.501)};
}

}  // namespace

TexturePlace texturePlaceOf(const Sprite& sprite, const Rect& rect, Point texture, const Rect& view,
                            Point stretch) {
    const Transform& transform = sprite.transform;
    const Point middle = onOutput(transform.apply(rect.centre()), view, stretch);
    // Each side is stretched as the stage is in the direction in which that side now runs.
    const Point along = Transform{.rotation = transform.rotation}.apply(Point{1, 0});
    const Point side{along.x * stretch.x, along.y * stretch.y};
    const Point half{
        std::abs(rect.width * transform.scale.x) * std::hypot(side.x, side.y) / 2,
        std::abs(rect.height * transform.scale.y) * std::hypot(along.y * stretch.x, along.x * stretch.y) / 2};

    TexturePlace place{
        .from = middle - half, .to = middle + half, .degrees = std::atan2(side.y, side.x) * 180 / M_PI};
    if (transform.rotation != 0) return place;
    // A picture that is shown at the size of its texture is copied pixel for pixel, which costs much less
    // than filtering it.
    const Point size = place.to - place.from;
    const bool texelSized =
        std::abs(size.x - texture.x) < kNearlyWhole && std::abs(size.y - texture.y) < kNearlyWhole;
    if (sprite.snaps) {
        place.from = snapped(place.from);
        place.to = snapped(place.to);
    } else if (texelSized) {
        place.from = snapped(place.from);
        place.to = place.from + texture;
    }
    place.pixelForPixel = place.to - place.from == texture;
    return place;
}

}  // namespace zest
