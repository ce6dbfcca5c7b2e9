/*
 * Plays the daily wheel and the crates through simulated taps and checks what each claim puts into
 * the save. Both fixtures read the state of a game from the frame of its button, so a test goes
 * from free to video to countdown by tapping and then looking at that frame. Winnings are compared
 * with the saved game, and hours pass by moving the device clock with skip, often followed by
 * start, which runs the app afresh on the same save.
 */
#include "support/GameTest.h"

namespace zest {
namespace {

using testing::Contains;
using testing::StartsWith;

class Wheel : public GameTest {
protected:
    static constexpr int kFreeSpin = 1, kClaim = 2, kVideoSpin = 3, kCountdown = 4;
    static constexpr int kBigCoins = 3, kSmallExperience = 4;  // frames of a sector

    void open() { press("RestaurantGame.btSpin"); }
    void close() { player.tap("spinWheelGame.btX"); }
    Clip& button() { return player.clip("spinWheelGame.btSpin"); }

    /// Spins so that the wheel stops on the sector that shows this prize.
    Clip& spinTo(int prize) {
        Clip& wheel = player.clip("mcRoata");
        int sector = 0;
        while (wheel.child("mc_", sector).frame() != prize) ++sector;
        // Two draws are loaded, 0 first and then the one that picks the sector. Dividing by
        // slightly more than 5 keeps the draw below 1 even for sector 5, which gives 0.9998.
        player.dice.next = {0, sector / 5.001};
        player.tap(button());
        player.waitFor([this] { return button().frame() == kClaim; }, "the wheel to stop");
        return wheel.child("mc_", sector);
    }

    void claim() {
        player.tap(button());
        // The look after a claim differs, a video spin after the first and a countdown after the
        // second, so the wait ends on whatever replaces kClaim.
        player.waitFor([this] { return button().frame() != kClaim; }, "the claim to end");
    }
};

TEST_F(Wheel, PaysWhatStandsUnderThePointerForBothSpinsWhenItIsClosed) {
    startWith([](SavedGame& save) { save.daySpin.set(1); });
    player.setAdverts(AdvertMode::Watch);
    open();
    EXPECT_THAT(player.journal.views, Contains("Spin wheel game"));
    EXPECT_EQ(player.clip("mcDay_2").frame(), 2);
    EXPECT_EQ(player.clip("mcDay_3").frame(), 1);

    // The prize that was drawn and the picture must agree: the amount has to rest at the pointer's
    // x and above the centre of the wheel, since y grows downwards.
    const Clip& amount = spinTo(kBigCoins)["txtAmount"];
    EXPECT_EQ(amount.text(), "287");
    EXPECT_NEAR(amount.stageBounds().centre().x, player.clip("mcPointer").x(), 1);
    EXPECT_LT(amount.stageBounds().centre().y, player.clip("mcRoata").y());
    EXPECT_EQ(player.clip("spinWheelGame.btX").alpha(), 0.5) << "it looks as dead as it is";
    close();
    ASSERT_TRUE(player.shown("spinWheelGame")) << "a prize cannot be left unclaimed";
    claim();
    EXPECT_EQ(player.clip("spinWheelGame.btX").alpha(), 1);

    ASSERT_EQ(button().frame(), kVideoSpin);
    spinTo(kSmallExperience);
    claim();
    EXPECT_EQ(button().frame(), kCountdown);
    // Both prizes are claimed by now, yet no coins are in the save: they arrive when the window
    // closes, as the check of the disk below shows.
    EXPECT_EQ(coinsWon(), 0);

    close();
    EXPECT_EQ(player.clip("RestaurantGame.btSpin").frame(), 1);
    onDisk([](const SavedGame& save) {
        EXPECT_EQ(save.punctaj.get(), kFirstCoins + 287);
        EXPECT_EQ(save.xp.get(), 28);
        EXPECT_FALSE(save.wheel.get());
    });
}

TEST_F(Wheel, TheStreakFollowsTheDaysBetweenRuns) {
    // 23 hours away keep day 2 and the countdown, 30 hours move day 2 to 3, and 50 hours drop the
    // streak to 0. Exactly 24 hours already free the wheel, and day 6 is not passed. With -50
    // hours the last spin lies in the future, as after a clock was set back: the day is kept, but
    // no spin is given.
    const struct {
        int day;
        std::chrono::hours away;
        int dayThen;
        int look;
    } cases[]{
        {2, 23h, 2, kCountdown}, {2, 30h, 3, kFreeSpin},   {6, 24h, 6, kFreeSpin},
        {2, 50h, 0, kFreeSpin},  {2, -50h, 2, kCountdown},
    };
    for (const auto& [day, away, dayThen, look] : cases) {
        SCOPED_TRACE(away.count());
        startWith([day, taken = player.device.now - away](SavedGame& save) {
            save.daySpin.set(day);
            save.timeSpin.set(taken);
            save.wheel.set(false);
            save.freeSpin.set(false);
            save.nrSpin.set(1);
        });
        EXPECT_EQ(player.clip("RestaurantGame.btSpin").frame(), look == kFreeSpin ? 2 : 1);
        open();
        EXPECT_EQ(button().frame(), look);
        EXPECT_EQ(saved().daySpin.get(), dayThen);
    }
}

TEST_F(Wheel, ACountdownThatRunsOutOffersASpinWhichKeepsItsDay) {
    startWith();
    open();
    spinTo(kBigCoins);
    claim();
    EXPECT_EQ(button()["txtTimp"].text(), "23 hr 59 min 59 sec");

    player.skip(24h);
    player.wait(100ms);
    EXPECT_EQ(button().frame(), kFreeSpin);
    EXPECT_EQ(saved().daySpin.get(), 1);

    // The claim is now 124 hours old and the day still stays 1, although 50 hours were enough to
    // reset it in the test above. Here the next spin had already been offered while the window was
    // open.
    player.skip(100h);
    start();
    open();
    EXPECT_EQ(saved().daySpin.get(), 1);
}

class Crates : public GameTest {
protected:
    static constexpr int kFree = 1, kVideo = 2, kCountdown = 3;

    void open() { press("btCrate"); }
    int look() { return player.clip("btYes1").frame(); }

    // The fixed two seconds let the prize run its course. A test that has to break off halfway
    // taps the crate itself instead.
    void claim(std::string_view crate) {
        player.tap(crate);
        player.wait(2s);
    }
};

TEST_F(Crates, GiveAFreePrizeAndOneForAVideoEveryFiveHours) {
    startWith();
    player.setAdverts(AdvertMode::Watch);
    open();
    claim("btYes2");
    ASSERT_EQ(look(), kVideo);
    claim("btYes1");
    // A third tap, after the free prize and the video are used up, must add nothing: the sums
    // below are those of two prizes.
    claim("btYes2");
    player.tap("popCrates.btX");
    EXPECT_EQ(coinsWon(), 100);
    EXPECT_EQ(saved().xp.get(), 30);
    EXPECT_TRUE(player.shown("animXP"));

    // Five hours less 4 h 58 min leave two minutes, and the claims have used some seconds of them,
    // hence 01 min on the countdown.
    player.skip(4h + 58min);
    start();
    EXPECT_EQ(player.clip("btCrate").frame(), 1);
    open();
    EXPECT_EQ(look(), kCountdown);
    EXPECT_THAT(player.clip("btYes2.txtTimp").text(), StartsWith("00 hr 01 min"));

    player.skip(2min);
    start();
    EXPECT_EQ(player.clip("btCrate").frame(), 2);
    open();
    EXPECT_EQ(look(), kFree);
}

TEST_F(Crates, AVideoClosedEarlyPaysNothingAndIsOfferedAgainOnlyIfAnotherHasLoaded) {
    startWith();
    player.setAdverts(AdvertMode::Skip);
    open();
    claim("btYes2");
    claim("btYes2");

    player.setAdverts(AdvertMode::Show);
    claim("btYes2");
    // Adverts are cut off while one is still on the screen, so none is ready after it closes and
    // the next tap must pay nothing.
    player.setAdverts(AdvertMode::None);
    player.tap("advertRewardedVideo.btClose");
    claim("btYes2");
    EXPECT_EQ(look(), kVideo);
    EXPECT_THAT(player.clip("btYes1.txtTimp").text(), StartsWith("04 hr 59 min"));

    player.tap("popCrates.btX");
    EXPECT_EQ(coinsWon(), 100);
    EXPECT_TRUE(saved().crates.get());
}

TEST_F(Crates, PrizesArePaidOnceIfTheAppEndsInTheMiddleOfAClaim) {
    startWith();
    player.setAdverts(AdvertMode::Watch);
    open();
    claim("btYes1");
    player.tap("btYes2");
    // Stops once the second prize is on its way, so that start below ends the app halfway. The
    // save must then hold both prizes, neither lost nor doubled.
    player.waitFor([this] { return vars()._baniG > 0; }, "the second prize");

    start();
    EXPECT_EQ(coinsWon(), 100);
    EXPECT_EQ(saved().xp.get(), 30);
    open();
    EXPECT_EQ(look(), kCountdown);
}

}  // namespace
}  // namespace zest
