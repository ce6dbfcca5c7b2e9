/*
 * Checks how game time drives tweens, timers, sounds and requests. Time is advanced by step(),
 * with kStepsPerSecond steps to a second, so results do not depend on the speed of the test.
 * Handlers leave words in the fixture's `heard`, which show both whether and in what order they
 * ran.
 */
#include "engine/EngineFixture.h"

namespace zest {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Clock = Engine;

TEST_F(Clock, ATweenEasesOutAndLandsExactlyOnTime) {
    Clip& root = start();
    root.tween(root, {.x = 100, .alpha = 0.3}, 2s, {.onEnd = note("landed")});
    step(kStepsPerSecond);
    // Halfway in time is three quarters of the way, as in a quadratic ease-out: 1 - 0.5 * 0.5 =
    // 0.75.
    EXPECT_NEAR(root.x(), 75, 1e-6);
    step(kStepsPerSecond - 1);
    EXPECT_THAT(heard, IsEmpty());
    step();
    // Compared exactly, so the last step must set the target itself, not an interpolated value
    // with a rounding error.
    EXPECT_EQ(root.x(), 100);
    EXPECT_EQ(root.alpha(), 0.3);
    EXPECT_THAT(heard, ElementsAre("landed"));
}

TEST_F(Clock, ANewerTweenTakesOverOnlyTheSameProperty) {
    Clip& root = start();
    root.tween(root, {.x = 100, .y = 100}, 2s, {.onEnd = note("both")});
    root.tween(root, {.alpha = 0}, 2s, {.onEnd = note("replaced")});
    step(10);
    // Takes x from the first tween, which still brings y to 100 and ends. The second loses alpha,
    // its only property, so its onEnd is not called.
    root.tween(root, {.x = -5, .alpha = 1}, 100ms);
    step(2 * kStepsPerSecond);
    EXPECT_EQ(root.position(), (Point{-5, 100}));
    EXPECT_THAT(heard, ElementsAre("both"));
}

TEST_F(Clock, ADelayedTweenStartsFromWhereTheClipThenIs) {
    Clip& root = start();
    root.tween(root, {.x = 100}, 2s, {.ease = Ease::Linear, .delay = 1s});
    // One step of the delay is left when x becomes 50. A second after the start the tween is half
    // done: 50 + 50 / 2 = 75. A start value read at creation would give 50.
    step(kStepsPerSecond - 1);
    root.setX(50);
    step(kStepsPerSecond + 1);
    EXPECT_NEAR(root.x(), 75, 1e-6);
}

TEST_F(Clock, ARepeatingTimerDoesNotDriftAndHoldsStillWhilePaused) {
    Clip& root = start();
    Owner nested(&root);
    int ticks = 0;
    Job timer = nested.every(100ms, [&] { ++ticks; });
    step(60 * kStepsPerSecond);
    EXPECT_EQ(ticks, 600);

    root.setPaused(true);
    step(kStepsPerSecond);
    root.setPaused(false);
    step(kStepsPerSecond);
    timer.cancel();
    step(kStepsPerSecond);
    // The paused second adds nothing, the next one adds 10 to the 600, and the one after cancel()
    // nothing.
    EXPECT_EQ(ticks, 610);
}

TEST_F(Clock, ASoundEndsByItsKnownLength) {
    start();
    loadLevel().playSound("bell", note("rung"));
    step(kStepsPerSecond - 1);
    EXPECT_THAT(heard, IsEmpty());
    step();
    EXPECT_THAT(heard, ElementsAre("rung"));
}

TEST_F(Clock, ARequestIsAnsweredOnceWithItsBodyOrWithNone) {
    Clip& root = start();
    // The last, empty reply is an exchange that never answers, so the time limit has to end it.
    for (const auto& reply :
         std::vector<std::optional<HttpReply>>{{{true, "body"}}, {{false, "error page"}}, {}}) {
        machine.reply = reply;
        root.request({.timeLimit = 1s}, [this](const auto& body) { heard.push_back(body.value_or("none")); });
        step(2 * kStepsPerSecond);
    }
    EXPECT_THAT(heard, ElementsAre("body", "none", "none"));
}

}  // namespace
}  // namespace zest
