/*
 * Compresses a picture as a run of separate zstd frames, one per band of rows, and unpacks such
 * bands in parallel. The decompressing functions all lead to the last one, which puts the bands of
 * every picture in one list and works through it in batches. Unpacking fills a batch on several
 * threads, then the calling thread hands its bands over in order before the next batch reuses the
 * buffers. Damage found on a helping thread is thrown again on the calling one.
 */
#include "engine/library/Bitmap.h"

#include <zstd.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <stdexcept>
#include <thread>

#include "engine/core/Owned.h"

namespace zest {
namespace {

constexpr std::size_t kMostThreads = 8;
constexpr std::size_t kMostBytesAtOnce = 8 << 20;

[[noreturn]] void damaged() {
    throw std::runtime_error("a picture is damaged");
}

// Rounds up, so 130 rows make 3 bands: 64, 64 and 2.
std::size_t bandCount(int height) {
    return static_cast<std::size_t>((height + kPackedRows - 1) / kPackedRows);
}

/// The compressed bytes of each band, from the top.
std::vector<std::string_view> bandsOf(std::string_view packed, int height) {
    std::vector<std::string_view> bands;
    while (!packed.empty()) {
        // Frames lie end to end with no table of sizes, so each one's length is found from the
        // frame itself.
        const std::size_t size = ZSTD_findFrameCompressedSize(packed.data(), packed.size());
        if (ZSTD_isError(size)) damaged();
        bands.push_back(packed.substr(0, size));
        packed.remove_prefix(size);
    }
    if (bands.size() != bandCount(height)) damaged();
    return bands;
}

using Unpacker = Owned<ZSTD_DCtx, ZSTD_freeDCtx>;

void unpackBand(ZSTD_DCtx* unpacker, std::string_view packed, Bitmap& band) {
    const std::size_t bytes = band.pixels.size() * sizeof(std::uint32_t);
    const std::size_t got =
        ZSTD_decompressDCtx(unpacker, band.pixels.data(), bytes, packed.data(), packed.size());
    // Too few bytes count as damage as well, or the reused buffer would keep pixels of an earlier
    // batch.
    if (ZSTD_isError(got) || got != bytes) damaged();
}

/// One band of one of several pictures.
struct Band {
    std::string_view packed;
    std::size_t picture = 0;
    int width = 0;
    int rows = 0;
    int top = 0;
};

/// Unpacks bands on several threads at once, a few megabytes of them at a time. All that it needs is made on
/// the calling thread, so that the helping threads allocate nothing: each would otherwise keep a heap of its
/// own.
class Unpacking {
public:
    // hardware_concurrency may give 0, hence the lower bound of 1. With no bands there are no
    // unpackers either, so `unpack` must not be called then.
    Unpacking(std::size_t bands, Reshape reshape)
        : _reshape(reshape),
          _threads(std::min(std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, kMostThreads),
                            bands)) {
        for (std::size_t i = 0; i < _threads; ++i) _unpackers.emplace_back(ZSTD_createDCtx());
    }

    /// Unpacks bands from `first` on, as many as fit, and tells where they end.
    std::size_t unpack(std::span<const Band> bands, std::size_t first) {
        std::size_t end = first;
        std::size_t bytes = 0;
        // The first band goes in however large it is, so each call makes progress. Full bands 1024
        // pixels wide take 256 KiB each, so 32 of them fill a batch.
        while (end < bands.size() && (end == first || bytes < kMostBytesAtOnce)) {
            const Band& band = bands[end];
            // Grown before the threads start, since growing the vector later could move the
            // bitmaps under them.
            if (_unpacked.size() <= end - first) _unpacked.emplace_back();
            Bitmap& bitmap = _unpacked[end - first];
            bitmap.width = band.width;
            bitmap.height = band.rows;
            bitmap.pixels.resize(static_cast<std::size_t>(band.width) * band.rows);
            bytes += bitmap.pixels.size() * sizeof(std::uint32_t);
            ++end;
        }
        std::atomic<std::size_t> next = first;
        const auto work = [&](ZSTD_DCtx* unpacker) {
            // Each thread draws its next index from the shared counter, so no band is unpacked
            // twice and a quick thread takes more.
            for (std::size_t i = next++; i < end; i = next++) {
                unpackBand(unpacker, bands[i].packed, _unpacked[i - first]);
                if (_reshape) _reshape(_unpacked[i - first]);
            }
        };
        std::vector<std::future<void>> helpers;
        // The calling thread works too, hence one less. `first` must lie below the end of the
        // list, or the subtraction would wrap.
        const std::size_t helping = std::min(_threads, end - first) - 1;
        for (std::size_t i = 0; i < helping; ++i) {
            helpers.push_back(std::async(std::launch::async, work, _unpackers[i + 1].get()));
        }
        std::exception_ptr failure;
        try {
            work(_unpackers[0].get());
        } catch (...) {
            failure = std::current_exception();
        }
        // Every helper is waited for even after a failure, as they write to the shared buffers;
        // the last failure found is the one thrown.
        for (std::future<void>& helper : helpers) {
            try {
                helper.get();
            } catch (...) {
                failure = std::current_exception();
            }
        }
        if (failure) std::rethrow_exception(failure);
        return end;
    }

    // `i` counts from the batch's first band, and the pixels last only until the next `unpack`.
    const Bitmap& unpacked(std::size_t i) const { return _unpacked[i]; }

private:
    Reshape _reshape;
    std::size_t _threads;
    std::vector<Unpacker> _unpackers;
    std::vector<Bitmap> _unpacked;
};

}  // namespace

std::string compress(const Bitmap& bitmap) {
    constexpr int kLevel = 7;
    std::string packed;
    for (int top = 0; top < bitmap.height; top += kPackedRows) {
        const std::uint32_t* rows = &bitmap.pixels.at(static_cast<std::size_t>(top) * bitmap.width);
        const std::size_t bytes =
            static_cast<std::size_t>(std::min(kPackedRows, bitmap.height - top)) * bitmap.width * 4;
        const std::size_t had = packed.size();
        // Makes room for the worst case, to be cut back below to what the frame took.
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
    const PackedBitmap picture{packed, width, height};
    decompressInBands({&picture, 1}, [&take](std::size_t, const Bitmap& band, int top) { take(band, top); });
}

void decompressInBands(std::span<const PackedBitmap> pictures,
                       const std::function<void(std::size_t picture, const Bitmap& band, int top)>& take,
                       Reshape reshape) {
    // The frames of all pictures are found before any band is handed over, so a wrong band count
    // throws before the first `take`; damage inside a frame can still throw after some.
    std::vector<Band> bands;
    for (std::size_t picture = 0; picture < pictures.size(); ++picture) {
        const PackedBitmap& bitmap = pictures[picture];
        const std::vector<std::string_view> packed = bandsOf(bitmap.packed, bitmap.height);
        for (std::size_t i = 0; i < packed.size(); ++i) {
            const int top = static_cast<int>(i) * kPackedRows;
            bands.push_back(
                {packed[i], picture, bitmap.width, std::min(kPackedRows, bitmap.height - top), top});
        }
    }
    Unpacking unpacking(bands.size(), reshape);
    for (std::size_t first = 0; first < bands.size();) {
        const std::size_t end = unpacking.unpack(bands, first);
        for (std::size_t i = first; i < end; ++i) {
            take(bands[i].picture, unpacking.unpacked(i - first), bands[i].top);
        }
        first = end;
    }
}

}  // namespace zest
