/*
 * Packs generated bitmaps, unpacks them whole or band by band, and compares the result with the
 * source. The band callbacks check order and position as the bands arrive, for one picture and for
 * several in a single call. Data that does not fit the stated size must end in a runtime_error.
 */
#include "engine/library/Bitmap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace zest {
namespace {

// Each pixel is opaque and holds its own index in the low bits, so a row or band that lands in the
// wrong place shows up in a comparison.
Bitmap gradient(int width, int height) {
    Bitmap bitmap{.width = width, .height = height};
    for (int i = 0; i < width * height; ++i)
        bitmap.pixels.push_back(0xff000000 | static_cast<std::uint32_t>(i));
    return bitmap;
}

TEST(Bitmaps, ComeBackWholeAndInOrderHoweverManyBandsTheyTake) {
    // These heights cover a single row, one band exactly full, one row spilling into a second
    // band, and a long picture whose last band is three rows short.
    for (const int height : {1, kPackedRows, kPackedRows + 1, 20 * kPackedRows - 3}) {
        SCOPED_TRACE(height);
        const Bitmap bitmap = gradient(37, height);
        const std::string packed = compress(bitmap);
        EXPECT_EQ(decompress(packed, 37, height).pixels, bitmap.pixels);

        // Bands must follow one another from the top without gap or overlap, so each begins where
        // the last one ended and together they add up to the full height.
        int nextTop = 0;
        decompressInBands(packed, 37, height, [&](const Bitmap& band, int top) {
            EXPECT_EQ(top, nextTop);
            EXPECT_EQ(band.height, std::min(kPackedRows, height - top));
            EXPECT_EQ(band.pixels.front(), bitmap.pixels.at(static_cast<std::size_t>(top) * 37));
            nextTop += band.height;
        });
        EXPECT_EQ(nextTop, height);
    }
}

TEST(Bitmaps, UnpackedTogetherEachComesBackWholeInItsTurn) {
    const std::vector<Bitmap> bitmaps{gradient(37, 1), gradient(20, 3 * kPackedRows + 5),
                                      gradient(5, kPackedRows), gradient(300, 9 * kPackedRows)};
    std::vector<std::string> packed;
    std::vector<PackedBitmap> pictures;
    for (const Bitmap& bitmap : bitmaps) packed.push_back(compress(bitmap));
    for (std::size_t i = 0; i < bitmaps.size(); ++i)
        pictures.push_back({packed[i], bitmaps[i].width, bitmaps[i].height});

    std::vector<Bitmap> rebuilt(bitmaps.size());
    std::size_t lastPicture = 0;
    decompressInBands(pictures, [&](std::size_t picture, const Bitmap& band, int top) {
        EXPECT_GE(picture, lastPicture);
        lastPicture = picture;
        // The height collected so far is also the row at which the next band of this picture has
        // to start.
        EXPECT_EQ(top, rebuilt[picture].height);
        rebuilt[picture].height += band.height;
        rebuilt[picture].pixels.insert(rebuilt[picture].pixels.end(), band.pixels.begin(), band.pixels.end());
    });
    for (std::size_t i = 0; i < bitmaps.size(); ++i) EXPECT_EQ(rebuilt[i].pixels, bitmaps[i].pixels) << i;

    // Each band is reshaped once, before it is handed over.
    const auto inverted = [](Bitmap& band) {
        std::ranges::for_each(band.pixels, [](std::uint32_t& p) { p = ~p; });
    };
    decompressInBands(
        pictures,
        [&](std::size_t picture, const Bitmap& band, int top) {
            const std::size_t at = static_cast<std::size_t>(top) * bitmaps[picture].width;
            // Inverting twice would give back the source pixel, so these checks also fail if a
            // band is reshaped a second time.
            EXPECT_EQ(band.pixels.front(), ~bitmaps[picture].pixels.at(at));
            EXPECT_EQ(band.pixels.back(), ~bitmaps[picture].pixels.at(at + band.pixels.size() - 1));
        },
        inverted);

    // Losing the first byte of one picture is enough to make the whole call throw, though the
    // other three are intact.
    pictures[2].packed = pictures[2].packed.substr(1);
    EXPECT_THROW(decompressInBands(pictures, [](std::size_t, const Bitmap&, int) {}), std::runtime_error);
}

// A flipped bit within a band is for the pack's hash to find.
TEST(Bitmaps, WithBandsCutShortOrTooManyAreRefused) {
    const std::string packed = compress(gradient(40, 3 * kPackedRows));
    // Half the data leaves bands missing, and the data repeated brings more than the height has
    // room for.
    for (const std::string& damaged : {packed.substr(0, packed.size() / 2), packed + packed}) {
        EXPECT_THROW(decompress(damaged, 40, 3 * kPackedRows), std::runtime_error);
    }
    EXPECT_THROW(decompress(packed, 40, 4 * kPackedRows), std::runtime_error) << "a band too few";
}

}  // namespace
}  // namespace zest
