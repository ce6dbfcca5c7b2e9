/*
 * Checks what is let go and when: handlers that remove their own clip, owner or module, exceptions
 * in handlers, the flushing of stores, and packs that are loaded, given back or damaged. Whatever
 * runs leaves a word in `heard`, so a handler that outlives its owner shows up as an extra word.
 * Weak pointers and the machine's count show whether packs, sounds and requests are freed as well.
 */
#include "engine/EngineFixture.h"

namespace zest {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Optional;
using Lifetime = Engine;
using Modules = Engine;

TEST_F(Lifetime, AnyHandlerCanRemoveItsWholeModuleWithEverythingPending) {
    Clip& root = start();
    // Each trigger runs `end` from another kind of handler: a press, a timer, the end of a tween,
    // its update, and a request out of time. The tap fires at once; the others, with a time of
    // zero, wait for the next step.
    const std::function<void(Clip&, Action)> triggers[] = {
        [this](Clip& level, Action end) {
            level["button"].on(level["button"], kPress, end);
            // Attached after `end` to the same press, so it must be skipped once `end` has removed
            // the level.
            level.on(level["button"], kPress, note("later listener"));
            tap({5, 5});
        },
        [](Clip& level, Action end) { level["button"].after(0s, end); },
        [](Clip& level, Action end) { level.tween(level, {.y = 1}, 0s, {.onEnd = end}); },
        [this](Clip& level, Action end) {
            level.tween(level, {.y = 1}, 0s, {.onUpdate = end, .onEnd = note("end")});
        },
        [](Clip& level, Action end) { level.request({.timeLimit = 0s}, [end](const auto&) { end(); }); },
    };
    for (const auto& trigger : triggers) {
        Clip& level = loadLevel();
        // Weak, so that the test does not itself keep the pack loaded.
        const std::weak_ptr<const Pack> module = runtime().library().symbol("level").pack;
        level.after(1s, note("timer"));
        level.playSound("bell", note("sound"));
        level["button"].request({.timeLimit = 1s}, [this](const auto&) { heard.emplace_back("reply"); });
        level.on(runtime().stage(), kBack, note("back"));
        // Belongs to the root but moves the level, so it has to end with its target although its
        // owner lives on.
        root.tween(level, {.x = 9}, 1s, {.onEnd = note("another's tween")});
        // Leaves the pointer over the level's button and dragging the level, two more ties that
        // the removal must undo.
        pointer().move({5, 5}, {});
        pointer().drag(level, kStage);

        trigger(level, [&level] {
            level.remove();
            // The clips must stay usable until the handler that removed them returns.
            level["button"].setX(1);
        });
        step();
        EXPECT_TRUE(module.expired());
        EXPECT_EQ(machine.running(), 0);
        runtime().pressBack();
        tap({6, 6});
        // Longer than the one-second jobs above, so any that survived would be heard.
        step(2 * kStepsPerSecond);
        EXPECT_THAT(heard, IsEmpty());
    }
}

TEST_F(Lifetime, AHandlerCanDestroyItsOwnOwner) {
    Clip& root = start();
    auto owner = std::make_unique<Owner>(&root);
    owner->after(1s, note("timer"));
    // The handler destroys the owner that holds it and then reads its own capture. Forty
    // characters exceed the usual in-place storage of a string, so the word would lie in freed
    // memory if the handler were not kept alive while it runs.
    owner->on(root, "done", [&, word = std::string(40, 'x')] {
        owner.reset();
        heard.push_back(word);
    });
    root.dispatch("done");
    root.dispatch("done");
    step(2 * kStepsPerSecond);
    EXPECT_THAT(heard, ElementsAre(std::string(40, 'x')));
}

TEST_F(Lifetime, AFrameEventCanRemoveTheClipThatIsPlaying) {
    Clip& root = start("clip root\n  play\n  frame 2\n    dispatch over\n    dispatch after");
    listen(runtime().stage(), {"over", "after"});
    root.on(root, "over", [&root] { root.remove(); });
    step(5);
    // The second dispatch of the same frame is dropped with the clip. The clip has no name of its
    // own, hence the space at the end.
    EXPECT_THAT(heard, ElementsAre("over "));
}

TEST_F(Lifetime, AttachingTwiceAttachesOnceAndCancellingSparesWhatComesAfter) {
    Clip& root = start();
    Owner input(&root);
    input.off(root, "ping");
    input.on(root, "ping", note("first"));
    // Same owner, clip and event, so this replaces the first handler.
    input.on(root, "ping", note("second"));
    root.dispatch("ping");

    input.after(0s, note("dropped"));
    // Reaches the nested owner too and drops both its timer and its "ping" listener, so the next
    // dispatch adds nothing. The owner can still take new jobs.
    root.cancelAll();
    input.after(0s, note("kept"));
    root.dispatch("ping");
    step();
    EXPECT_THAT(heard, ElementsAre("second", "kept"));
}

TEST_F(Lifetime, AnExceptionInAHandlerIsReportedAndTheRestGoesOn) {
    Clip& root = start();
    root.on(root, "ping", [&root] { root["absent"]; });
    listen(runtime().stage(), {"ping"});
    root.after(0s, [] { throw std::runtime_error("spilt"); });
    root.after(0s, [&root] { root.dispatch("ping"); });
    step();
    EXPECT_THAT(heard, ElementsAre("ping "));
    // Taking the errors out leaves the list empty, as the fixture's destructor demands.
    EXPECT_THAT(std::exchange(errors, {}), ElementsAre("spilt", HasSubstr("absent")));
}

TEST_F(Lifetime, StoresAreFlushedAfterTheGameHasHeardOfTheBackgroundOrTheEnd) {
    Clip& root = start();
    for (const std::string_view event : {kDeactivate, kExit}) {
        root.on(runtime().stage(), event, [this] { heard.push_back(std::to_string(machine.flushes)); });
    }
    runtime().setInFront(false);
    runtime().setInFront(true);
    runtime().shutDown();
    // Each handler notes the flushes so far: none when the game goes to the background, one at the
    // exit. Each flush thus follows its event, and coming back to the front adds none.
    EXPECT_THAT(heard, ElementsAre("0", "1"));
    EXPECT_EQ(machine.flushes, 2);
}

TEST_F(Modules, ProgressIsTheShareOfBytesRead) {
    Clip& root = start();
    // Large enough to take more than one step to read, so that progress is reported along the way.
    folder.write("lobby.pack", writePack({.files = {{"large", std::string(24 << 20, 'x')}}}));
    std::vector<double> shares;
    std::shared_ptr<const PackedFile> large;
    root.loadModule(
        "lobby", [&](double share) { shares.push_back(share); },
        [&] {
            heard.push_back("loaded");
            large = runtime().library().file("large");
        });
    step(kStepsPerSecond);
    ASSERT_GT(shares.size(), 1U);
    EXPECT_TRUE(std::ranges::is_sorted(shares));
    EXPECT_LT(shares.front(), 1);
    EXPECT_EQ(shares.back(), 1);
    EXPECT_THAT(heard, ElementsAre("loaded"));

    // Its pages can be given back while it is loaded, and come back whole from the file.
    runtime().releaseMemory();
    ASSERT_TRUE(large);
    EXPECT_EQ(large->bytes.size(), 24U << 20);
    EXPECT_EQ(std::string_view{large->bytes}.find_first_not_of('x'), std::string_view::npos);
}

TEST_F(Modules, AMissingOrDamagedPackEndsTheAppWithItsName) {
    Clip& root = start();
    const std::string whole = folder.read("levels.pack");
    std::string flipped = whole;
    // One flipped bit leaves the length as it was, so only a check of the contents can notice it.
    flipped[whole.size() / 2] ^= 1;
    folder.write("flipped.pack", flipped);
    folder.write("cut.pack", whole.substr(0, whole.size() - 1));
    folder.write("empty.pack", "");

    for (const std::string module : {"flipped", "cut", "empty", "missing"}) {
        root.loadModule(module, {}, note("loaded"));
        step();
        // Each pass expects its own pack to be named, although an earlier failure has already
        // ended the app.
        EXPECT_THAT(runtime().failure(), Optional(HasSubstr(module + ".pack")));
    }
    EXPECT_TRUE(runtime().ending());
    EXPECT_THAT(heard, IsEmpty());
}

}  // namespace
}  // namespace zest
