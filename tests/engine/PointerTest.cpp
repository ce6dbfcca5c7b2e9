/*
 * Checks how pointer input finds its clip and turns into events, drags and scrolling. The tests
 * lay out clips at known coordinates, feed in presses, moves and releases, and compare the
 * target's name, the words in `heard` or the resulting position. A drag spans several calls: the
 * place of the press fixes the grip from which later moves are measured.
 */
#include "engine/EngineFixture.h"
#include "engine/display/ScrollPane.h"

namespace zest {
namespace {

using testing::ElementsAre;
using Pointing = Engine;

constexpr auto kTwoButtons = "clip root\n  left = area 0,0,100,100\n  right = area 100,0,100,100";

TEST_F(Pointing, TheTargetIsTheTopmostVisibleThingThatTakesInput) {
    start(R"(
clip root
  floor = area 0,0,1024,600
  clear = area 0,0,10,10 alpha 0
  unseen = area 10,0,10,10 hidden
  deaf = group noinput
    inner = area 20,0,10,10
  window = group
    mask 30,0,5,10
    masked = area 30,0,10,10
  turned = area 0,0,40,2 at 60,0 rotate 90
)");
    // A clip with alpha 0 still takes input, while a hidden one, or one inside a "noinput" group,
    // lets it through to the floor. The mask covers x from 30 to 35, so 32 hits and 38 does not.
    // Turned by 90 degrees about (60, 0), the 40 by 2 area covers x from 58 to 60 and y from 0 to
    // 40; (80, 1) would hit it only if the rotation were ignored.
    const std::pair<Point, const char*> cases[] = {
        {{5, 5}, "clear"},  {{15, 5}, "floor"},   {{25, 5}, "floor"}, {{32, 5}, "masked"},
        {{38, 5}, "floor"}, {{59, 30}, "turned"}, {{80, 1}, "floor"}};
    for (const auto& [point, name] : cases) EXPECT_EQ(pointer().targetAt(point).name(), name) << point.x;
}

TEST_F(Pointing, AClickNeedsTheSameTargetAndAnyOtherReleaseIsOutside) {
    listen(start(kTwoButtons), {kClick, kReleaseOutside});
    for (const Point release : {Point{90, 90}, Point{150, 5}, Point{-40, 5}}) {
        pointer().press({5, 5}, {});
        pointer().release(release, {});
    }
    EXPECT_THAT(heard, ElementsAre("click left", "releaseOutside left", "releaseOutside left"));
}

TEST_F(Pointing, EventsBubbleAndCarryTheDevicesOwnTime) {
    Clip& root = start(kTwoButtons);
    root.on(runtime().stage(), kPress,
            [this](Event& event) { heard.push_back(std::to_string(event.time / 1ms)); });
    listen(root["left"], {kOver, kPress, kOut});
    pointer().press({5, 5}, 250ms);
    pointer().move({150, 5}, 260ms);
    // The stage's handler was attached first, yet it hears the press after the clip does, because
    // events rise from the target.
    EXPECT_THAT(heard, ElementsAre("over left", "press left", "250.000000", "out left"));
}

TEST_F(Pointing, ADraggedClipKeepsItsGripAndItsLimits) {
    Clip& left = start(kTwoButtons)["left"];
    pointer().press({30, 30}, {});
    pointer().drag(left, {0, 0, 50, 0});
    pointer().move({50, 90}, {});
    // Gripped 30 from its left edge, the clip goes to 50 - 30 = 20. The limits have no height, so
    // y stays 0.
    EXPECT_EQ(left.position(), (Point{20, 0}));
    pointer().move({900, 0}, {});
    pointer().drop(left);
    pointer().move({0, 0}, {});
    // 900 - 30 is cut to the limit of 50, and the move after drop() changes nothing.
    EXPECT_EQ(left.x(), 50);
}

TEST_F(Pointing, AScrollPaneFollowsDragsAndTheWheelWithinItsContent) {
    Clip& root = start(
        "clip root\n  pane = scroll 0,0,100,50\nclip row\n  area 0,0,400,50\n  last = area 390,0,10,50");
    ScrollPane& pane = ScrollPane::of(root["pane"]);
    const Clip& row = pane.setSource("row");

    pointer().press({90, 20}, {});
    pointer().move({86, 20}, {});
    // Four pixels are too few to count as a drag; the 60 of the next move are enough.
    EXPECT_FALSE(pane.wasDragged());
    pointer().move({30, 20}, {});
    step(30);
    pointer().release({30, 20}, {});
    step(30);
    EXPECT_TRUE(pane.wasDragged());
    // Exactly 30 - 90: the steps before and after the release must not carry the row any further.
    EXPECT_EQ(row.x(), -60);
    // The row's last area now spans x from 330 to 340, but the pane shows only the first 100, so
    // the point falls through to the stage.
    EXPECT_EQ(&pointer().targetAt({335, 20}), &runtime().stage());

    pointer().turnWheel(-50);
    // The row stops at 100 - 400 = -300, which puts its last area at 90 to 100.
    EXPECT_EQ(pointer().targetAt({95, 20}).name(), "last");
    pointer().turnWheel(50);
    EXPECT_EQ(row.x(), 0);

    pointer().turnWheel(-50);
    // Holding still also brings the row back from -300 to its start, and the wheel and the drag
    // that follow must not move it.
    pane.holdStill(true);
    EXPECT_EQ(row.x(), 0);
    pointer().turnWheel(-50);
    pointer().press({90, 20}, {});
    pointer().move({30, 20}, {});
    pointer().release({30, 20}, {});
    step(30);
    EXPECT_FALSE(pane.wasDragged());
    EXPECT_EQ(row.x(), 0) << "a pane that holds still";
}

}  // namespace
}  // namespace zest
