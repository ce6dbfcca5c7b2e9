/*
 * Sets real words in the launcher's font and examines the bitmap that comes back. The font is read
 * from the pack, each text is set at two pixels to the unit, and the outermost rows and columns
 * are searched for ink. The rectangle is then compared with the bitmap's size and with the field's
 * origin.
 */
#include "platform/sdl/Typesetter.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace zest {
namespace {

std::shared_ptr<const PackedFile> theFont() {
    std::ifstream file(std::string(ZESTORIA_PACKS) + "/launcher.pack", std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    // The reference is not const, so the font's bytes can be moved out of the pack, which is
    // dropped afterwards. A pack without an entry of that name gives null.
    for (PackedFile& packed : readPack(bytes.str()).files) {
        if (packed.name == "font") return std::make_shared<const PackedFile>(std::move(packed));
    }
    return nullptr;
}

bool inked(const Bitmap& bitmap, int x, int y) {
    // Pixels lie row by row, so x 2, y 3 in a bitmap 5 wide is pixel 17. The top byte is the
    // alpha, and any value above 0 counts as ink.
    return (bitmap.pixels.at(static_cast<std::size_t>(y) * bitmap.width + x) >> 24) != 0;
}

TEST(Typesetter, KeepsOnlyTheInkWithAClearPixelRoundItWhereTheFieldPutsIt) {
    Typesetter typesetter(theFont());
    constexpr double kDensity = 2;
    for (const auto& [words, style] : std::vector<std::pair<std::string, TextStyle>>{
             {"Well done!", {.size = 40, .width = 400}},
             {"Two lines\nof words", {.size = 20, .width = 300, .lines = 2, .outlined = false}},
             {"Left", {.size = 30, .width = 300, .align = Align::Left}},
         }) {
        const SetWords set = typesetter.set({words, style}, kDensity);
        const Bitmap& ink = set.bitmap;
        const auto rowInked = [&](int y) {
            for (int x = 0; x < ink.width; ++x)
                if (inked(ink, x, y)) return true;
            return false;
        };
        const auto columnInked = [&](int x) {
            for (int y = 0; y < ink.height; ++y)
                if (inked(ink, x, y)) return true;
            return false;
        };
        EXPECT_FALSE(rowInked(0) || rowInked(ink.height - 1) || columnInked(0) || columnInked(ink.width - 1))
            << words;
        // With the check above, this makes the margin exactly one pixel: a wider one would leave
        // row or column 1 empty.
        EXPECT_TRUE(rowInked(1) && rowInked(ink.height - 2) && columnInked(1) && columnInked(ink.width - 2))
            << words;
        EXPECT_DOUBLE_EQ(set.rect.width * kDensity, ink.width);
        EXPECT_DOUBLE_EQ(set.rect.height * kDensity, ink.height);
        // About the field's origin: centred words in the middle, and the others from its left.
        const double start = style.align == Align::Left ? set.rect.x : set.rect.x + set.rect.width / 2;
        EXPECT_NEAR(start, 0, 4) << words;
        // The tolerance grows with the letters, since ink is seldom even about the middle of a
        // line: size 40 allows 10 units, size 20 allows 5.
        EXPECT_NEAR(set.rect.y + set.rect.height / 2, 0, style.size / 4.0) << words;
    }
}

}  // namespace
}  // namespace zest
