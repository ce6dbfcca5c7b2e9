#include "engine/display/Damage.h"

#include "support/StationTest.h"

namespace zest {
namespace {

using Damage = StationTest;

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
        for (const Rect& rect : damage)
            damagedStages += rect.width * rect.height / (kStage.width * kStage.height);
        ++frames;
        before = after;
    };

    cook.followArrow();
    cook.serve();
    player.afterStep = {};

    EXPECT_LT(damagedStages / frames, 0.3);
}

}  // namespace
}  // namespace zest
