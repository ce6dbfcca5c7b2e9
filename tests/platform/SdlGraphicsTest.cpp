/*
 * Draws small lists to PNG, decodes them again and looks at single pixels, so that drawing,
 * encoding and decoding are checked in one go. The tests cover the window that clips a sprite,
 * black fills over the stage or a part of it, and an empty list. Points are given in units of the
 * stage, 1024 by 600, and multiplied where the picture is finer.
 */
#include "platform/sdl/SdlGraphics.h"

#include <gtest/gtest.h>

namespace zest {
namespace {

constexpr Colour kWhite = Colour::hex(0xffffff);
constexpr Colour kRed = Colour::hex(0xff0000);

std::uint32_t at(const Bitmap& bitmap, int x, int y) {
    // Pixels lie row after row; the mask drops the top byte, so that only the colour is compared.
    // The vector's at() throws for an index past the end.
    return bitmap.pixels.at(static_cast<std::size_t>(y) * bitmap.width + x) & 0xffffff;
}

/// A red block from (100, 50) to (300, 150) of the stage, of which only `window` may be drawn.
DrawList redBlockIn(const Rect& window) {
    // Scaled first, then moved: the right edge is 100 * 2 + 100 = 300 and the lower one 50 * 2 +
    // 50 = 150.
    return {.sprites = {{.look = kRed,
                         .rect = {0, 0, 100, 50},
                         .transform = {.position = {100, 50}, .scale = {2, 2}},
                         .window = window}}};
}

TEST(SdlGraphics, APictureShowsOnlyWhatItsSpritesMayTouchOnTheBackground) {
    SdlGraphics graphics;
    struct Case {
        // The second window runs from 170.5 to 250.5 and from 60.25 to 120.25. Its four white
        // points lie inside the red block but beyond one side of the window each, so without
        // clipping they would be red.
        Rect window;
        Point red;
        std::vector<Point> white;
    };
    // In the stage's units; the picture is twice as fine.
    for (const auto& [window, red, white] : std::vector<Case>{
             {kStage, {150, 100}, {{50, 100}, {310, 100}, {150, 160}}},
             {{170.5, 60.25, 80, 60}, {200, 100}, {{160, 100}, {260, 100}, {200, 55}, {200, 130}}},
         }) {
        const std::optional<Bitmap> picture =
            graphics.decodePng(graphics.drawPng(redBlockIn(window), kWhite, 2048, 1200));
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->width, 2048);
        EXPECT_EQ(picture->height, 1200);
        EXPECT_EQ(at(*picture, static_cast<int>(red.x * 2), static_cast<int>(red.y * 2)), 0xff0000u);
        for (const Point point : white) {
            EXPECT_EQ(at(*picture, static_cast<int>(point.x * 2), static_cast<int>(point.y * 2)), 0xffffffu)
                << point.x << ", " << point.y;
        }
        EXPECT_EQ(at(*picture, 0, 0), 0xffffffu);
        EXPECT_EQ(at(*picture, 2047, 1199), 0xffffffu);
    }
}

TEST(SdlGraphics, BlackFillsDarkenWhatLiesUnderThem) {
    SdlGraphics graphics;
    const Sprite red = redBlockIn(kStage).sprites.front();
    const auto fill = [](Colour colour, const Rect& rect, double alpha) {
        return Sprite{.look = colour, .rect = rect, .alpha = alpha, .window = kStage};
    };
    const Sprite halfVeil = fill(Colour::hex(0x000000), kStage, 0.5);
    const Sprite whiteOnTop = fill(kWhite, {400, 50, 100, 100}, 1);
    struct Case {
        std::vector<Sprite> sprites;
        // One veil takes white from 0xff to 0x80 and a second one to 0x40. In the third case the
        // red block and the white one lie above the first veil, so only the last one darkens them,
        // while the background gets both.
        std::uint32_t background, redBlock, top;  // at (50, 50), (150, 100) and (450, 100)
    };
    for (const auto& [sprites, background, redBlock, top] : std::vector<Case>{
             {{red, halfVeil, whiteOnTop}, 0x808080, 0x800000, 0xffffff},
             {{red, halfVeil, halfVeil, whiteOnTop}, 0x404040, 0x400000, 0xffffff},
             {{halfVeil, red, whiteOnTop, halfVeil}, 0x404040, 0x800000, 0x808080},
             // Over a part of the stage, or in a part of it, a fill is only blended.
             {{red, fill(Colour::hex(0x000000), {0, 0, 1024, 300}, 0.5), whiteOnTop},
              0x808080,
              0x800000,
              0xffffff},
             {{red,
               {.look = Colour::hex(0x000000), .rect = kStage, .alpha = 0.5, .window = {0, 0, 300, 600}}},
              0x808080,
              0x800000,
              0xffffff},
         }) {
        const std::optional<Bitmap> picture =
            graphics.decodePng(graphics.drawPng({.sprites = sprites}, kWhite, 1024, 600));
        ASSERT_TRUE(picture);
        // Halving 255 gives 127.5, so each channel may be one off.
        const auto near = [](std::uint32_t pixel, std::uint32_t expected) {
            for (const int shift : {0, 8, 16}) {
                if (std::abs(static_cast<int>(pixel >> shift & 0xff) -
                             static_cast<int>(expected >> shift & 0xff)) > 1)
                    return false;
            }
            return true;
        };
        EXPECT_PRED2(near, at(*picture, 50, 50), background);
        EXPECT_PRED2(near, at(*picture, 150, 100), redBlock);
        EXPECT_PRED2(near, at(*picture, 450, 100), top);
    }
}

TEST(SdlGraphics, NothingToDrawGivesTheBackgroundAlone) {
    SdlGraphics graphics;
    const std::optional<Bitmap> picture = graphics.decodePng(graphics.drawPng({}, kRed, 64, 32));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 64);
    for (const std::uint32_t pixel : picture->pixels) ASSERT_EQ(pixel & 0xffffff, 0xff0000u);
}

}  // namespace
}  // namespace zest
