/*
 * Checks where a sprite's texture lands on the screen and whether its pixels can go there
 * unfiltered. Stage units are multiplied by the full-HD scale, and both corners and the flag that
 * come back are compared. The cases vary scale, texture size and snapping; a separate test turns
 * the picture.
 */
#include "platform/sdl/TexturePlace.h"

#include <gtest/gtest.h>

namespace zest {
namespace {

// A full-HD screen, and a picture baked for it: 16 stage pixels wide and 10 high, so 30 by 18 pixels.
constexpr Point kFullHd{1.875, 1.8};
constexpr Rect kPicture{0, 0, 16, 10};
constexpr Point kTexture{30, 18};
constexpr Point kBetweenPixels{10.2, 5.3};  // at 19.125, 9.54 on the screen

TEST(TexturePlace, APictureAtTheSizeOfItsTextureGoesOnWholePixelsUnfiltered) {
    struct Case {
        const char* what;
        Point scale;
        bool snaps;
        Point texture;
        Point from;
        Point to;
        bool pixelForPixel;
    };
    // Where the texture has the shown size, 19.125, 9.54 is rounded to 19, 10, and 30 by 18 more
    // gives 49, 28; mirrored, the picture runs left from 19 to -11. Where the sizes differ the
    // fractions stay, unless the sprite snaps: that rounds the place but leaves the flag false.
    for (const auto& [what, scale, snaps, texture, from, to, pixelForPixel] : std::vector<Case>{
             {"as baked", {1, 1}, false, kTexture, {19, 10}, {49, 28}, true},
             {"mirrored", {-1, 1}, false, kTexture, {-11, 10}, {19, 28}, true},
             {"finer than shown", {1, 1}, false, kTexture * 2, {19.125, 9.54}, {49.125, 27.54}, false},
             {"enlarged", {2, 2}, false, kTexture, {19.125, 9.54}, {79.125, 45.54}, false},
             {"snapping, and finer", {1, 1}, true, kTexture * 2, {19, 10}, {49, 28}, false},
         }) {
        const Sprite sprite{
            .look = Colour{}, .rect = kPicture, .transform = {kBetweenPixels, scale}, .snaps = snaps};
        const TexturePlace place = texturePlaceOf(sprite, kPicture, texture, kStage, kFullHd);
        EXPECT_NEAR(place.from.x, from.x, 1e-9) << what;
        EXPECT_NEAR(place.from.y, from.y, 1e-9) << what;
        EXPECT_NEAR(place.to.x, to.x, 1e-9) << what;
        EXPECT_NEAR(place.to.y, to.y, 1e-9) << what;
        EXPECT_EQ(place.pixelForPixel, pixelForPixel) << what;
    }
}

TEST(TexturePlace, ATurnedPictureIsAlwaysFiltered) {
    const Sprite sprite{.look = Colour{}, .rect = kPicture, .transform = {kBetweenPixels, {1, 1}, 90}};
    // The texture's sides are swapped to 18 by 30, as a quarter turn swaps them, and the flag must
    // still be false.
    const TexturePlace place = texturePlaceOf(sprite, kPicture, {18, 30}, kStage, kFullHd);
    EXPECT_FALSE(place.pixelForPixel);
    EXPECT_NEAR(place.degrees, 90, 1e-9);
}

}  // namespace
}  // namespace zest
