#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zest {

/// Rows of pixels from the top, each pixel 0xAARRGGBB with straight alpha.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

/// Packs keep pictures in bands of so many rows, each compressed on its own, so that several can be unpacked
/// at once.
constexpr int kPackedRows = 64;

/// The pixels in the form that packs keep them in.
std::string compress(const Bitmap& bitmap);
/// Throws if `packed` does not hold exactly that many pixels.
Bitmap decompress(std::string_view packed, int width, int height);
/// The same without ever holding all of them: hands over the bands in order, from the top, on this thread.
void decompressInBands(std::string_view packed, int width, int height,
                       const std::function<void(const Bitmap& band, int top)>& take);

/// A picture's pixels as packs keep them.
struct PackedBitmap {
    std::string_view packed;
    int width = 0;
    int height = 0;
};

/// Changes a band's pixels in place, on whichever thread unpacked it.
using Reshape = void (*)(Bitmap& band);

/// The same for several pictures, whose bands are unpacked side by side however small each picture is, and
/// reshaped there if `reshape` is given. The pictures come in order, `picture` counting them.
void decompressInBands(std::span<const PackedBitmap> pictures,
                       const std::function<void(std::size_t picture, const Bitmap& band, int top)>& take,
                       Reshape reshape = nullptr);

}  // namespace zest
