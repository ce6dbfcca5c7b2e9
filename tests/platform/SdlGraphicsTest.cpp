#include "platform/sdl/SdlGraphics.h"

#include <gtest/gtest.h>

namespace zest {
namespace {

constexpr Colour kWhite = Colour::hex(0xffffff);
constexpr Colour kRed = Colour::hex(0xff0000);

std::uint32_t at(const Bitmap& bitmap, int x, int y) {
    return bitmap.pixels.at(static_cast<std::size_t>(y) * bitmap.width + x) & 0xffffff;
}

/// A red block from (100, 50) to (300, 150) of the stage, of which only `window` may be drawn.
DrawList redBlockIn(const Rect& window) {
    return {.sprites = {{.look = kRed,
                         .rect = {0, 0, 100, 50},
                         .transform = {.position = {100, 50}, .scale = {2, 2}},
                         .window = window}}};
}

TEST(SdlGraphics, APictureShowsOnlyWhatItsSpritesMayTouchOnTheBackground) {
    SdlGraphics graphics;
    struct Case {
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

TEST(SdlGraphics, NothingToDrawGivesTheBackgroundAlone) {
    SdlGraphics graphics;
    const std::optional<Bitmap> picture = graphics.decodePng(graphics.drawPng({}, kRed, 64, 32));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 64);
    for (const std::uint32_t pixel : picture->pixels) ASSERT_EQ(pixel & 0xffffff, 0xff0000u);
}

}  // namespace
}  // namespace zest
