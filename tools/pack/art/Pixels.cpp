/*
 * Measures, crops and converts bitmaps whose pixels hold alpha in the top byte and colour in the
 * other three. `inkOf` finds the rectangle for `cropped` to cut. `bleed` belongs after
 * `unpremultiply`, since it puts colour into pixels of alpha 0, which `premultiply` would turn
 * back to black.
 */
#include "pack/art/Pixels.h"

#include <algorithm>

namespace zest::pack {
namespace {

constexpr std::uint32_t kFull = 255;
constexpr std::uint32_t kColourBits = 0xffffff;

constexpr std::uint32_t alphaOf(std::uint32_t pixel) {
    return pixel >> 24;
}

/// The pixel with its red, green and blue multiplied by a fraction.
constexpr std::uint32_t scaled(std::uint32_t pixel, std::uint32_t times, std::uint32_t over) {
    std::uint32_t result = pixel & ~kColourBits;
    for (const int shift : {0, 8, 16}) {
        // Half the divisor is added to round to nearest: 100 at alpha 128 premultiplies to 50, and
        // (50 * 255 + 64) / 128 restores 100. The cap holds a colour above its alpha at 255
        // instead of spilling into the next channel.
        result |= std::min(kFull, ((pixel >> shift & kFull) * times + over / 2) / over) << shift;
    }
    return result;
}

std::uint32_t strongestAround(const Bitmap& bitmap, int x, int y) {
    std::uint32_t strongest = 0;
    for (int row = std::max(0, y - 1); row <= std::min(bitmap.height - 1, y + 1); ++row) {
        for (int column = std::max(0, x - 1); column <= std::min(bitmap.width - 1, x + 1); ++column) {
            // Alpha is the top byte, so comparing whole pixels ranks them by alpha first.
            strongest = std::max(strongest, bitmap.pixels[row * bitmap.width + column]);
        }
    }
    return strongest;
}

}  // namespace

Rect inkOf(const Bitmap& bitmap) {
    // The corners start crossed over, so the first inked pixel sets both.
    Point topLeft{static_cast<double>(bitmap.width), static_cast<double>(bitmap.height)};
    Point bottomRight;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (alphaOf(bitmap.pixels[y * bitmap.width + x]) == 0) continue;
            topLeft = {std::min<double>(topLeft.x, x), std::min<double>(topLeft.y, y)};
            // The far edges are exclusive: a lone pixel at (3, 2) gives (3, 2) and (4, 3). Rows
            // come in rising order, so y needs no maximum.
            bottomRight = {std::max(bottomRight.x, x + 1.0), y + 1.0};
        }
    }
    return Rect::between(topLeft, bottomRight);
}

Bitmap cropped(const Bitmap& bitmap, const Rect& part) {
    Bitmap result{static_cast<int>(part.width), static_cast<int>(part.height), {}};
    for (int y = static_cast<int>(part.y); y < part.bottom(); ++y) {
        const auto row = bitmap.pixels.begin() + y * bitmap.width + static_cast<int>(part.x);
        result.pixels.insert(result.pixels.end(), row, row + result.width);
    }
    return result;
}

bool isOpaque(const Bitmap& bitmap) {
    return std::ranges::all_of(bitmap.pixels, [](std::uint32_t pixel) { return alphaOf(pixel) == kFull; });
}

void premultiply(Bitmap& bitmap) {
    for (std::uint32_t& pixel : bitmap.pixels) pixel = scaled(pixel, alphaOf(pixel), kFull);
}

void unpremultiply(Bitmap& bitmap) {
    for (std::uint32_t& pixel : bitmap.pixels) {
        const std::uint32_t alpha = alphaOf(pixel);
        // Alpha 0 would divide by zero, and 255 would change nothing.
        if (alpha != 0 && alpha != kFull) pixel = scaled(pixel, kFull, alpha);
    }
}

void bleed(Bitmap& bitmap) {
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            std::uint32_t& pixel = bitmap.pixels[y * bitmap.width + x];
            if (alphaOf(pixel) != 0) continue;
            const std::uint32_t neighbour = strongestAround(bitmap, x, y);
            // Alpha stays 0, so a filled pixel never counts as ink for the next one, and colour
            // spreads by one pixel only.
            if (alphaOf(neighbour) != 0) pixel = neighbour & kColourBits;
        }
    }
}

}  // namespace zest::pack
