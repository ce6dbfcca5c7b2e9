/*
 * Plays the first run from an empty folder by going only where the arrow points, in the lobby and
 * in the levels alike. One loop waits for guidance, lets the test act, and then takes the step.
 * The tests use that moment to inspect the arrow, to press everything else, or to note where the
 * game could be closed.
 */
#include "support/Cook.h"
#include "support/GameTest.h"

namespace zest {
namespace {

// Stops a tutorial that never ends. A run that gets this far has not finished.
constexpr int kMostSteps = 60;
constexpr int kHintWithoutDrag = 2;  // of the hint to the flower slots

const Clip* shownArrow(const Clip& clip) {
    // A hidden clip hides its children too, so its whole branch is skipped. Otherwise the first
    // arrow found, depth first, is returned.
    if (!clip.visible()) return nullptr;
    if (clip.libraryName() == "arrow") return &clip;
    for (const auto& child : clip.children()) {
        if (const Clip* arrow = shownArrow(*child)) return arrow;
    }
    return nullptr;
}

/// A new player, who presses only where the arrow points.
class FirstRun : public GameTest {
protected:
    bool inTutorial() const { return saved().inFirstRun(); }
    bool cooking() const { return vars().bbLevel && !vars()._bolExit; }
    const Clip* arrow() const { return shownArrow(player.runtime().stage()); }

    /// Waits until there is something to do and all has come to rest. False once the tutorial is over.
    bool awaitGuidance() {
        // The result popup counts as guidance as well, because one of the results is shown without
        // an arrow.
        const auto ready = [this] { return !inTutorial() || arrow() || player.shown("popEndDay"); };
        player.waitFor(ready, "the next step", 20s);
        // Lets lobby animations settle, so that the arrow's place is final when it is read.
        if (!cooking()) player.wait(700ms);
        return inTutorial();
    }

    void follow() {
        if (cooking()) {
            Cook{player}.followArrowOnce();
        } else if (arrow()) {
            // The arrow's tip is its own origin, and the point pressed lies 14 units from it in
            // the arrow's coordinates. The transform carries any turn or flip along.
            player.tapAt(arrow()->stageTransform().apply(Point{0, 14}));
        } else {
            press("popEndDay.bt_exit");  // the second result has no arrow, and one way on
        }
    }

    /// Gives the number of steps taken.
    int play(
        int mostSteps = kMostSteps, const Action& beforeEach = [] {}) {
        // Counts only steps really taken. The callback runs once guidance is there and before the
        // press, so it sees the state that the player would act on.
        int steps = 0;
        for (; steps < mostSteps && awaitGuidance(); ++steps) {
            beforeEach();
            follow();
        }
        return steps;
    }

    void expectOpenLobby() {
        EXPECT_FALSE(inTutorial());
        // Gives a late arrow time to appear before its absence is checked.
        player.wait(4s);
        EXPECT_EQ(arrow(), nullptr);
        EXPECT_TRUE(player.shown("mcTask"));
        enter(Station::Food);
    }
};

TEST_F(FirstRun, LeadsFromAnEmptyFolderToTheOpenLobby) {
    start();
    EXPECT_EQ(player.clip("statie_fast.mcCeas.txt_Sec").text(), "05");
    EXPECT_FALSE(player.shown("mcTask"));
    int stripArrows = 0;
    play(kMostSteps, [&] {
        if (player.clip("mcSag").scale().y > 0 || !arrow()) return;  // it points up only at the strip
        ++stripArrows;
        const Point tip = arrow()->stageTransform().apply(Point{});
        EXPECT_TRUE(player.clip("mcTask").stageBounds().contains(tip)) << "not plainly at the strip";
    });
    EXPECT_EQ(stripArrows, 1);

    EXPECT_EQ(player.awaitText("mcTask.txtTask"), "Place 0/1 Statue");
    EXPECT_EQ(player.clip("mcBar.txtProcent").text(), "31 / 100");  // the coffee and the task
    EXPECT_EQ(vars()._valXP, 0);
    // Comes to 1115 coins.
    EXPECT_EQ(saved().punctaj.get(), 2000 + 80 - 1000 + 40 - 30 + 25);
    EXPECT_EQ(saved().stationLevel(Station::Coffee), 1);
    EXPECT_THAT(vars()._arrNrClientiStatie, testing::ElementsAre(2, 2, 0, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(vars()._nrCliente, 2);
    EXPECT_EQ(player.clip("mcL").position(), (Point{540, 370}));

    player.wait(60s);
    // A minute after the tutorial, both open stations have gained one customer, so arrivals have
    // begun.
    EXPECT_THAT(vars()._arrNrClientiStatie, testing::ElementsAre(3, 3, 0, 0, 0, 0, 0, 0, 0, 0));
    expectOpenLobby();
}

TEST_F(FirstRun, NothingButTheArrowsControlAnswersAndNobodyElseArrives) {
    start();
    int placements = 0;
    const int steps = play(kMostSteps, [&] {
        if (cooking()) return;
        const Clip* const before = arrow();
        const Point mapAt = player.clip("mcL").position();
        // Tries to drag the map, which has to stay where it is at every step in the lobby.
        player.down({600, 240});  // on the roof, clear of every control
        player.glide({400, 140});
        EXPECT_EQ(player.clip("mcL").position(), mapAt) << "the map has been dragged";
        player.up();
        if (player.shown("placementHint")) {
            ++placements;
            EXPECT_EQ(player.clip("placementHint").frame(), kHintWithoutDrag);
        }
        for (const char* control : {"btMap", "btCity.mc", "btGames", "btSpin", "btCrate", "mcPunctaj",
                                    "statie_pizza.mcLoc", "mcSelect.mc", "btRefill", "mcShop.bt_close",
                                    "popUpgradeStation.btCancel", "mcPlaca.but_x", "popEndDay.bt_cont"}) {
            // Whatever can be reached is tapped, and the checks below require that it changes
            // neither the arrow nor the map.
            if (player.reachable(control)) player.tap(control);
        }
        // Longer than the minute in which a customer would normally arrive.
        player.wait(70s);
        EXPECT_EQ(arrow(), before);
        EXPECT_EQ(vars()._map, 1);
        EXPECT_LE(waitingAt(Station::Food) + waitingAt(Station::Coffee), 1);
    });
    // Fewer steps than the limit means that the tutorial ended by itself.
    EXPECT_LT(steps, kMostSteps);
    EXPECT_EQ(placements, 1);
    expectOpenLobby();
}

TEST_F(FirstRun, ClosingTheGameAtAnyStepNeverLeavesThePlayerStuck) {
    start();
    // Nothing is saved while a dish is made, so the first of those steps stands for all of them.
    std::vector<int> closingPoints;
    const int allSteps = play(kMostSteps, [&, step = 0, wasCooking = false]() mutable {
        // Notes each step outside a level and the first one inside. For lobby, level, level, lobby
        // it keeps 0, 1 and 3. The exchange stands first so that it runs at every step and the
        // remembered state stays current.
        if (!std::exchange(wasCooking, cooking()) || !cooking()) closingPoints.push_back(step);
        ++step;
    });
    // Adds the close after the very last step, which the callback never sees.
    closingPoints.push_back(allSteps);

    for (const int steps : closingPoints) {
        SCOPED_TRACE(steps);
        const ScratchFolder emptyFolder;
        // The running game is ended before the folder changes, and again at the end of the pass,
        // before this folder goes out of scope.
        player.quit();
        player.options.dataFolder = emptyFolder.path();
        start();
        play(steps);
        // Read before the restart, as it decides what must follow: with 0 saved the tutorial
        // begins again, with anything else it is over.
        const bool startsAgain = saved().pasTutorial.get() == 0;

        start();
        EXPECT_EQ(inTutorial(), startsAgain);
        EXPECT_EQ(player.shown("btStopAll"), !startsAgain);
        // Plays the tutorial through if it began again, and returns at once if it is over.
        play();
        expectOpenLobby();
        player.quit();
    }
}

}  // namespace
}  // namespace zest
