#pragma once

#include "engine/display/DrawList.h"

namespace zest {

/// Where a sprite's texture goes on an output that shows `view` of the stage, `stretch` pixels to a unit.
struct TexturePlace {
    Point from;  // the corners, on the output, before turning about the middle
    Point to;
    double degrees = 0;          // clockwise
    bool pixelForPixel = false;  // at the size of its texture and on whole pixels, so it needs no filtering
};

/// Where a point of the stage falls on such an output.
inline Point onOutput(Point point, const Rect& view, Point stretch) {
    return {(point.x - view.x) * stretch.x, (point.y - view.y) * stretch.y};
}

/// `rect` is where the texture lies about the sprite's origin, and `texture` its size in pixels.
TexturePlace texturePlaceOf(const Sprite& sprite, const Rect& rect, Point texture, const Rect& view,
                            Point stretch);

}  // namespace zest
