/*
 * Sends the player into a station and back, and checks what a visit changes: the queue, the visit
 * count, memory, adverts and the rating prompt. A visit ended by the menu counts, one ended by
 * home does not. The count decides when a break or the prompt appears, so the tests repeat visits
 * in one run.
 */
#include "game/reusables/ads/adsClass.h"
#include "support/GameTest.h"

namespace zest {
namespace {

class Visit : public GameTest {
protected:
    void startWithAQueue(const SaveEdit& edit = {}) {
        startWith(edit);
        // Filled after the start, with enough customers for several visits in a row.
        waitingAt(Station::Food) = 8;
    }

    void visit() {
        enter(Station::Food);
        leaveByMenu();
    }
};

TEST_F(Visit, TakesTheFirstCustomerAndSendsTheirLookToTheBack) {
    startWith();
    waitingAt(Station::Food) = 3;
    // The first number is the look of the customer to be served.
    vars()._arrOrdineClienti[0] = {5, 2, 9, 4, 7, 3, 8, 6};
    enter(Station::Food);
    EXPECT_EQ(vars()._client, 5);
    EXPECT_FALSE(player.shown("mcTask"));

    leaveByMenu();
    EXPECT_THAT(vars()._arrOrdineClienti[0], testing::ElementsAre(2, 9, 4, 7, 3, 8, 6, 5));
    // Two of the three still wait, so client1_s1 shows the second look, 9, and client2_s1 stays at
    // frame 1.
    EXPECT_EQ(player.clip("client1_s1").frame(), 9);
    EXPECT_EQ(player.clip("client2_s1").frame(), 1);
    EXPECT_TRUE(player.shown("mcTask"));
    player.tap("btStopAll");
    EXPECT_EQ(vars()._nrCliente, 1);
}

TEST_F(Visit, LeavingALevelGivesItsMemoryBack) {
    startWithAQueue();
    enter(Station::Food);
    EXPECT_EQ(player.device.memoryReleases, 0);
    leaveByMenu();
    EXPECT_EQ(player.device.memoryReleases, 1);
}

TEST_F(Visit, HomeLeavesWithoutCountingButStillPaysALevelThatIsDue) {
    startWith();
    enter(Station::Food);
    // Enough for level 2, which is still due when home ends the visit.
    saved().xp.set(104);
    player.tap("btStopAll");
    player.until("btShop");
    EXPECT_FALSE(vars().bbLevel);
    player.wait(4s);
    EXPECT_EQ(vars()._nrCliente, 0);
    EXPECT_EQ(saved().level.get(), 2);
}

TEST_F(Visit, EverySecondOneEndsInABreakAndTheThirdInTheRatingPrompt) {
    startWithAQueue([](SavedGame& save) {
        save.ads.set(true);
        save.rateGame.set(true);
    });
    for (int number = 1; number <= 5; ++number) {
        SCOPED_TRACE(number);
        visit();
        // Breaks follow visits 2 and 4, and the prompt follows visit 3 alone.
        EXPECT_EQ(player.shown("wait_fer"), number % 2 == 0);
        EXPECT_EQ(player.shown("localRatingPrompt"), number == 3);
        if (number == 3) player.tap("localRatingPrompt.btLater");
        player.until("btShop", 3.1s);
    }
}

TEST_F(Visit, TheAdvertWaitAlwaysEnds) {
    // Each of these happens during the wait. The strip must come back within 3.1 s either way.
    const std::pair<const char*, Action> interruptions[] = {
        {"an advert loads meanwhile", [this] { vars().adsEv->dispatch(adsClass::kLoadInterstitial); }},
        {"home", [this] { player.tap("btStopAll"); }},
    };
    for (const auto& [what, interrupt] : interruptions) {
        SCOPED_TRACE(what);
        startWithAQueue([](SavedGame& save) { save.ads.set(true); });
        // Two visits, because the first one brings no break.
        visit();
        visit();
        ASSERT_TRUE(player.shown("wait_fer"));
        interrupt();
        player.until("mcTask", 3.1s);
        EXPECT_EQ(vars()._nrCliente, 2);
    }
}

}  // namespace
}  // namespace zest
