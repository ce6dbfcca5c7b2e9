/*
 * Checks the rectangles reported as changed between two draw lists. The first test plays through a
 * dish and probes random points after each step: a point outside the damage must show the same
 * sprites as before. It also bounds the average damage, since reporting the whole stage would pass
 * every probe. The second test slides a row of tiles and compares the damaged area with a known
 * answer.
 */
#include "engine/display/Damage.h"

#include "support/StationTest.h"

namespace zest {
namespace {

using Damage = StationTest;

// Keeps the order of the list, so comparing two results also catches sprites that have changed
// places.
std::vector<Sprite> spritesAt(const DrawList& list, Point point) {
    std::vector<Sprite> found;
    for (const Sprite& sprite : list.sprites) {
        if (reachOf(sprite).contains(point)) found.push_back(sprite);
    }
    return found;
}

TEST_F(Damage, HoldsAllThatChangesWhileADishIsMadeAndIsMostlySmall) {
    startTutorialAt(Station::Food);
    SeededRandom random(1);
    // Empty at first, so all that the first step draws must lie within the damage.
    DrawList before;
    double damagedStages = 0;
    int frames = 0;
    player.afterStep = [&] {
        const DrawList after = drawList(player.runtime().stage());
        const std::vector<Rect> damage = damageBetween(before, after);
        for (int probe = 0; probe < 40; ++probe) {
            const Point point{random.unit() * kStage.width, random.unit() * kStage.height};
            if (std::ranges::any_of(damage, [point](const Rect& rect) { return rect.contains(point); }))
                continue;
            ASSERT_TRUE(spritesAt(before, point) == spritesAt(after, point)) << "frame " << frames;
        }
        // Measured in whole stages. Overlapping rectangles count twice, so the average can only
        // come out too high.
        for (const Rect& rect : damage)
            damagedStages += rect.width * rect.height / (kStage.width * kStage.height);
        ++frames;
        before = after;
    };

    cook.followArrow();
    cook.serve();
    // The callback refers to local variables, so it is cleared before they go out of scope.
    player.afterStep = {};

    EXPECT_LT(damagedStages / frames, 0.3);
}

}  // namespace
}  // namespace zest

namespace zest {
namespace {

// The slide goes into the transform alone; `rect` keeps its place on the layer and is the same
// before and after.
Sprite onLayer(Colour colour, const Rect& rect, double at, const Rect& window) {
    return {.look = colour, .rect = rect, .transform = {.position = {at, 0}}, .window = window, .layer = 1};
}

/// A row of 200 narrow tiles, as a tiling gives them, and a marker on it, slid to `at`: the stage shows about
/// half of them.
DrawList tilesAt(double at, Colour marker) {
    DrawList list{.layers = {{.position = {at, 0}}}};
    for (int tile = 0; tile < 200; ++tile) {
        list.sprites.push_back(onLayer(Colour::hex(0x808080), {tile * 10.0, 0, 10, 300}, at,
                                       Rect{at, 0, 200 * 10, 300}.intersection(kStage)));
    }
    list.sprites.push_back(onLayer(marker, {500, 100, 50, 50}, at, kStage));
    // The lists therefore do not match by index: at -400 the first 40 tiles, which span 0 to 400,
    // are missing from the front, and others have joined further on.
    std::erase_if(list.sprites, [](const Sprite& sprite) { return reachOf(sprite).empty(); });
    return list;
}

TEST(DamageAfterSlide, IsOnlyWhatChangedOnTheLayerHoweverManyTilesWentOutOfSight) {
    struct Case {
        double from, to;
        Colour marker;
        double damaged;  // in stage pixels
    };
    for (const auto& [from, to, marker, damaged] : std::vector<Case>{
             {0, -10, Colour::hex(0x808080), 0},
             {0, -400, Colour::hex(0x808080), 0},  // 40 tiles gone at once
             {0, -10, Colour::hex(0xff0000), 50 * 50},
         }) {
        const DrawList before = tilesAt(from, Colour::hex(0x808080));
        const DrawList after = tilesAt(to, marker);
        // Tiles that the slide brings into sight are not part of this result: the first two cases
        // expect 0 although new ones appear at the right.
        const std::vector<Rect> damage =
            damageAfterSlide(before.sprites, after.sprites, slidesBetween(before, after));
        double area = 0;
        for (const Rect& rect : damage) area += rect.width * rect.height;
        // The tolerance of 1250 is less than one tile (10 * 300 = 3000) and less than the marker
        // (2500), so a tile too many or a missed marker fails.
        EXPECT_NEAR(area, damaged, 50 * 50 * 0.5) << from << " to " << to;
    }
}

}  // namespace
}  // namespace zest
