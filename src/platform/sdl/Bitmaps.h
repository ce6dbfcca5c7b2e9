#pragma once

#include "engine/core/Geometry.h"
#include "engine/library/Bitmap.h"
#include "platform/sdl/SdlHandles.h"

namespace zest {

/// A surface over the bitmap's own pixels.
SurfaceHandle surfaceOver(Bitmap& bitmap);

/// Opaque.
std::uint32_t pixelOf(Colour colour);

/// Half as wide and high, each pixel the mean of four.
Bitmap halved(const Bitmap& bitmap);

}  // namespace zest
