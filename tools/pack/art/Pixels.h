#pragma once

#include "engine/core/Geometry.h"
#include "engine/library/Bitmap.h"

namespace zest::pack {

/// The pixels that are not wholly transparent lie within this; it is empty if there are none.
Rect inkOf(const Bitmap& bitmap);
/// `part` is in whole pixels, within the bitmap.
Bitmap cropped(const Bitmap& bitmap, const Rect& part);
bool isOpaque(const Bitmap& bitmap);

void premultiply(Bitmap& bitmap);
void unpremultiply(Bitmap& bitmap);
/// Gives each transparent pixel beside the ink its neighbour's colour, so that filtering leaves no dark rim.
void bleed(Bitmap& bitmap);

}  // namespace zest::pack
