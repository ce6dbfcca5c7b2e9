/*
 * Wraps bitmaps as SDL surfaces, packs colours into ARGB pixels and halves pictures, all with 32
 * bits to a pixel.
 */
#include "platform/sdl/Bitmaps.h"

#include <algorithm>

namespace zest {

// The surface borrows the pixels, so the bitmap must outlive it and its pixel vector must not be
// reallocated meanwhile.
SurfaceHandle surfaceOver(Bitmap& bitmap) {
    return SurfaceHandle{
        made(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height, 32,
                                                bitmap.width * 4, SDL_PIXELFORMAT_ARGB8888),
             "make a surface")};
}

std::uint32_t pixelOf(Colour colour) {
    return 0xff000000 | colour.red << 16 | colour.green << 8 | colour.blue;
}

Bitmap halved(const Bitmap& bitmap) {
    // Odd sizes round up: 5 by 3 becomes 3 by 2. The last column or row then stands in for its
    // missing neighbour.
    Bitmap half{(bitmap.width + 1) / 2, (bitmap.height + 1) / 2};
    half.pixels.resize(static_cast<std::size_t>(half.width) * half.height);
    std::uint32_t* out = half.pixels.data();
    for (int y = 0; y < bitmap.height; y += 2) {
        const std::uint32_t* upper = &bitmap.pixels[static_cast<std::size_t>(y) * bitmap.width];
        const std::uint32_t* lower = y + 1 < bitmap.height ? upper + bitmap.width : upper;
        for (int x = 0; x < bitmap.width; x += 2) {
            const int next = std::min(x + 1, bitmap.width - 1);
            // Two channels at a time, each with a spare byte above it for the sum.
            const auto mean = [&](int shift) {
                constexpr std::uint32_t kPair = 0x00ff00ff;
                const std::uint32_t sum = (upper[x] >> shift & kPair) + (upper[next] >> shift & kPair) +
                                          (lower[x] >> shift & kPair) + (lower[next] >> shift & kPair);
                // Adding 2 to each sum rounds to nearest: 0, 0, 1 and 1 give (2 + 2) >> 2 = 1. The
                // largest sum, 4 * 255 + 2 = 1022, stays clear of the channel 16 bits up, and the
                // mask drops the bits that the shift brings down from it.
                return ((sum + 0x00020002) >> 2 & kPair) << shift;
            };
            *out++ = mean(0) | mean(8);
        }
    }
    return half;
}

}  // namespace zest
