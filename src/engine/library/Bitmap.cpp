#include "engine/library/Bitmap.h"

#include <zstd.h>

#include <stdexcept>

namespace zest {

std::string compress(const Bitmap& bitmap) {
    constexpr int kLevel = 7;
    const std::size_t bytes = bitmap.pixels.size() * sizeof(std::uint32_t);
    std::string packed(ZSTD_compressBound(bytes), '\0');
    packed.resize(ZSTD_compress(packed.data(), packed.size(), bitmap.pixels.data(), bytes, kLevel));
    return packed;
}

Bitmap decompress(std::string_view packed, int width, int height) {
    Bitmap bitmap{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
    const std::size_t bytes = bitmap.pixels.size() * sizeof(std::uint32_t);
    if (ZSTD_decompress(bitmap.pixels.data(), bytes, packed.data(), packed.size()) != bytes) {
        throw std::runtime_error("a picture is damaged");
    }
    return bitmap;
}

}  // namespace zest
