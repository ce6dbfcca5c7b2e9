#pragma once

#include <string>

#include "engine/library/Bitmap.h"
#include "pack/art/Recipe.h"

namespace zest::pack {

struct Raster {
    Rect rect;  // about the picture's origin, in stage pixels
    Bitmap bitmap;
};

/// Draws a picture, trimmed to its ink unless it has a box. Throws a `Mistake` if it cannot be drawn.
Raster rasterise(const Recipe& recipe);

std::string encodePng(Bitmap bitmap);

}  // namespace zest::pack
