#include "engine/library/Bitmap.h"

#include <zstd.h>

#include <algorithm>
#include <future>
#include <stdexcept>
#include <thread>

#include "engine/core/Owned.h"

namespace zest {
namespace {

constexpr std::size_t kMostBandsAtOnce = 8;

[[noreturn]] void damaged() {
    throw std::runtime_error("a picture is damaged");
}

std::size_t bandCount(int height) {
    return static_cast<std::size_t>((height + kPackedRows - 1) / kPackedRows);
}

/// The compressed bytes of each band, from the top.
std::vector<std::string_view> bandsOf(std::string_view packed, int height) {
    std::vector<std::string_view> bands;
    while (!packed.empty()) {
        const std::size_t size = ZSTD_findFrameCompressedSize(packed.data(), packed.size());
        if (ZSTD_isError(size)) damaged();
        bands.push_back(packed.substr(0, size));
        packed.remove_prefix(size);
    }
    if (bands.size() != bandCount(height)) damaged();
    return bands;
}

using Unpacker = Owned<ZSTD_DCtx, ZSTD_freeDCtx>;

void unpack(ZSTD_DCtx* unpacker, std::string_view packed, Bitmap& band) {
    const std::size_t bytes = band.pixels.size() * sizeof(std::uint32_t);
    const std::size_t got =
        ZSTD_decompressDCtx(unpacker, band.pixels.data(), bytes, packed.data(), packed.size());
    if (ZSTD_isError(got) || got != bytes) damaged();
}

}  // namespace

std::string compress(const Bitmap& bitmap) {
    constexpr int kLevel = 7;
    std::string packed;
    for (int top = 0; top < bitmap.height; top += kPackedRows) {
        const std::uint32_t* rows = &bitmap.pixels.at(static_cast<std::size_t>(top) * bitmap.width);
        const std::size_t bytes =
            static_cast<std::size_t>(std::min(kPackedRows, bitmap.height - top)) * bitmap.width * 4;
        const std::size_t had = packed.size();
        packed.resize(had + ZSTD_compressBound(bytes));
        const std::size_t made = ZSTD_compress(packed.data() + had, packed.size() - had, rows, bytes, kLevel);
        if (ZSTD_isError(made)) throw std::runtime_error("a picture cannot be compressed");
        packed.resize(had + made);
    }
    return packed;
}

Bitmap decompress(std::string_view packed, int width, int height) {
    Bitmap whole{.width = width, .height = height};
    whole.pixels.resize(static_cast<std::size_t>(width) * height);
    decompressInBands(packed, width, height, [&whole, width](const Bitmap& band, int top) {
        std::ranges::copy(band.pixels, whole.pixels.begin() + static_cast<std::ptrdiff_t>(top) * width);
    });
    return whole;
}

void decompressInBands(std::string_view packed, int width, int height,
                       const std::function<void(const Bitmap& band, int top)>& take) {
    const std::vector<std::string_view> bands = bandsOf(packed, height);
    const std::size_t atOnce = std::min(
        std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, kMostBandsAtOnce), bands.size());
    std::vector<Bitmap> unpacked(atOnce, Bitmap{.width = width});
    // Made here, so that the helping threads allocate nothing: each would otherwise keep a heap of its own.
    std::vector<Unpacker> unpackers;
    for (std::size_t i = 0; i < atOnce; ++i) unpackers.emplace_back(ZSTD_createDCtx());
    for (std::size_t first = 0; first < bands.size(); first += atOnce) {
        const std::size_t count = std::min(atOnce, bands.size() - first);
        std::vector<std::future<void>> work;
        for (std::size_t i = 0; i < count; ++i) {
            Bitmap& band = unpacked[i];
            band.height = std::min(kPackedRows, height - static_cast<int>(first + i) * kPackedRows);
            band.pixels.resize(static_cast<std::size_t>(width) * band.height);
            // The last of them is unpacked here while the others are on their way.
            if (i + 1 == count) {
                unpack(unpackers[i].get(), bands[first + i], band);
            } else {
                work.push_back(std::async(std::launch::async, unpack, unpackers[i].get(), bands[first + i],
                                          std::ref(band)));
            }
        }
        for (std::future<void>& done : work) done.get();
        for (std::size_t i = 0; i < count; ++i) take(unpacked[i], static_cast<int>(first + i) * kPackedRows);
    }
}

}  // namespace zest
