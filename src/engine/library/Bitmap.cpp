#include "engine/library/Bitmap.h"

#include <zstd.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/Owned.h"

namespace zest {

std::string compress(const Bitmap& bitmap) {
    constexpr int kLevel = 7;
    const std::size_t bytes = bitmap.pixels.size() * sizeof(std::uint32_t);
    std::string packed(ZSTD_compressBound(bytes), '\0');
    packed.resize(ZSTD_compress(packed.data(), packed.size(), bitmap.pixels.data(), bytes, kLevel));
    return packed;
}

Bitmap decompress(std::string_view packed, int width, int height) {
    Bitmap whole;
    decompressInBands(packed, width, height, height, [&whole](const Bitmap& band, int) { whole = band; });
    return whole;
}

void decompressInBands(std::string_view packed, int width, int height, int rows,
                       const std::function<void(const Bitmap& band, int top)>& take) {
    const Owned<ZSTD_DStream, ZSTD_freeDStream> stream{ZSTD_createDStream()};
    ZSTD_inBuffer in{packed.data(), packed.size(), 0};
    Bitmap band{.width = width};
    for (int top = 0; top < height; top += rows) {
        band.height = std::min(rows, height - top);
        band.pixels.resize(static_cast<std::size_t>(width) * band.height);
        ZSTD_outBuffer out{band.pixels.data(), band.pixels.size() * sizeof(std::uint32_t), 0};
        if (ZSTD_isError(ZSTD_decompressStream(stream.get(), &out, &in)) || out.pos != out.size) {
            throw std::runtime_error("a picture is damaged");
        }
        take(band, top);
    }
}

}  // namespace zest
