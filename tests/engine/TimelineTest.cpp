/*
 * Runs clips written as short text scripts through frames and steps, then checks which children
 * exist, where they lie and what is drawn. Each test starts a script's root clip, moves it with
 * showFrame, play or step, and reads the state back through the same clip. Both suite names are
 * aliases of one fixture class, which supplies start, step, listen and heard.
 */
#include "engine/EngineFixture.h"

namespace zest {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Timeline = Engine;
using Bounds = Engine;

constexpr auto kPan = R"(
clip root
  frame 2
    under = area 0,0,1,1
  pan = area 0,0,1,1
  frame 2..3
    egg = area 0,0,1,1 at 5,5
  frame 4
    label burnt
)";

TEST_F(Timeline, AChildThatStaysKeepsItsStateAndOneThatReturnsIsNew) {
    Clip& root = start(kPan);
    root.showFrame(2);
    const Ref<Clip> egg = root["egg"];
    egg->setX(40);
    // Depth follows the order of the script: under is written before pan and so lies beneath it,
    // although it is placed only at frame 2.
    EXPECT_LT(root["under"].depth(), root["pan"].depth());

    root.showFrame(2);
    root.showFrame(3);
    EXPECT_EQ(&root["egg"], egg.get());
    EXPECT_EQ(egg->x(), 40);

    root.showFrame("burnt");
    root.showFrame(3);
    // Frame 4 has no egg, so the clip is removed there and the reference turns empty. The egg on
    // frame 3 is then a new clip at its scripted 5, not at the 40 set above.
    EXPECT_FALSE(egg);
    EXPECT_EQ(root["egg"].x(), 5);
}

TEST_F(Timeline, AFrameBeyondEitherEndShowsThatEndAndAMissingChildNamesItsPath) {
    Clip& root = start(kPan);
    root.showFrame(99);
    EXPECT_EQ(root.frame(), 4);
    root.showFrame(-1);
    EXPECT_EQ(root.frame(), 1);
    // The clip now stands on frame 1, where the script has not yet placed the egg.
    EXPECT_THAT([&] { root["egg"]; }, ThrowsMessage<std::logic_error>(HasSubstr("root has no egg")));
}

TEST_F(Timeline, PlayingFollowsKeysDispatchesAndStops) {
    Clip& root = start(R"(
clip root
  ball = area 0,0,1,1
    key 2 x 10 rotate 0
    key 4 x 50 rotate 270 ease in
  frame 5
    stop
    dispatch landed
)");
    listen(runtime().stage(), {"landed"});
    root.play();
    std::vector<double> path;
    for (int i = 0; i < 6; ++i, step()) path.push_back(root["ball"].x());

    // One sample a frame: frame 1 already takes the value of the first key, and frame 3 is halfway
    // in time but eased in, so 10 + 40 * 0.25 = 20. From frame 5 the clip stands still, and the
    // further steps there do not dispatch again.
    EXPECT_THAT(path, ElementsAre(10, 10, 20, 50, 50, 50));
    // Angles read back within a half turn either way, so 270 comes out as -90.
    EXPECT_EQ(root["ball"].rotation(), -90);
    EXPECT_EQ(root.frame(), 5);
    EXPECT_EQ(heard.size(), 1U);
}

TEST_F(Timeline, APlayingClipLoopsAtOneFrameAStepHoweverOftenItIsRestarted) {
    Clip& root = start("clip root\n  play\n  frames 3");
    root.stop();
    root.play();
    step(4);
    // Four steps over three frames go 1, 2, 3, 1, 2. Advancing twice a step would end on frame 3.
    EXPECT_EQ(root.frame(), 2);
}

TEST_F(Bounds, AreTheBoxOrElseTheUnionOfChildrenShownOrNot) {
    Clip& root = start(R"(
clip root
  loose = group at 100,100 scale 2
    area 0,0,10,10
    area 0,0,10,10 at 20,0 hidden
  boxed = group at 150,100 hidden
    box 0,0,5,5
    area -500,0,999,10
  beside = area 160,100,10,10
)");
    // The children span 0 to 30 by 0 to 10, the hidden one included, which doubles to 60 by 20.
    EXPECT_EQ(root["loose"].stageBounds(), (Rect{100, 100, 60, 20}));
    // The 5 by 5 box wins over the far wider area beside it.
    EXPECT_EQ(root["boxed"].stageBounds(), (Rect{150, 100, 5, 5}));
    EXPECT_TRUE(root["loose"].overlaps(root["boxed"]));
    // The group ends at x = 160, exactly where beside begins, and touching edges do not count as
    // an overlap.
    EXPECT_FALSE(root["loose"].overlaps(root["beside"]));
}

TEST_F(Timeline, TheDrawListChangesOnlyWithWhatIsSeen) {
    Clip& root =
        start("clip root\n  seen = rect 0,0,9,9 color #f00\n  unseen = rect 0,0,9,9 color #00f hidden");
    const DrawList before = drawList(runtime().stage());
    root["unseen"].setX(3);
    step();
    EXPECT_EQ(drawList(runtime().stage()), before);
    root["seen"].setAlpha(0.5);
    EXPECT_NE(drawList(runtime().stage()), before);
}

TEST_F(Timeline, WhatLiesInASlidingClipIsMarkedWithWhereItLies) {
    Clip& root = start(
        "clip square\n  rect 0,0,9,9 color #0f0\n"
        "clip inner\n  use square at 5,0\n"
        "clip outer\n  use square\n  inner = use inner at 20,0\n"
        "clip root\n  below = use square\n  map = use outer at 100,50\n  above = use square at 0,100");
    root["map"].setSlides(true);
    root["map.inner"].setSlides(true);  // within a layer, no layer of its own
    const DrawList list = drawList(runtime().stage());
    ASSERT_EQ(list.layers.size(), 1U);
    EXPECT_EQ(list.layers[0].position, (Point{100, 50}));
    std::vector<int> layers;
    for (const Sprite& sprite : list.sprites) layers.push_back(sprite.layer);
    // Sprites come in drawing order: below, the two squares inside map, then above. Layer 0 means
    // no layer, so the sprites of layers[0] carry a 1.
    EXPECT_THAT(layers, testing::ElementsAre(0, 1, 1, 0));
}

}  // namespace
}  // namespace zest
