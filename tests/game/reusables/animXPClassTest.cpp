
/*
 * Grants experience in the lobby and follows the bar, the level banner and the saved level and
 * points. A level takes 100 points and the remainder carries over, also when gains overlap or the
 * game is closed partway.
 */
#include "game/specialized/lobby/RestaurantGame.h"
#include "support/GameTest.h"

namespace zest {
namespace {

class Experience : public GameTest {
protected:
    void startAt(int level, int points) {
        startWith([=](SavedGame& save) {
            save.level.set(level);
            save.xp.set(points);
        });
    }

    void gain(int points) { lobby().grantExperience(points); }
};

TEST_F(Experience, AGainFillsTheBar) {
    startAt(3, 40);
    gain(25);
    player.wait(2s);
    EXPECT_EQ(player.clip("mcBar").frame(), 65);
    EXPECT_EQ(player.clip("mcBar.txtProcent").text(), "65 / 100");
    EXPECT_EQ(saved().level.get(), 3);
    EXPECT_EQ(vars()._valXP, 0);
}

TEST_F(Experience, OneBannerRaisesSeveralLevelsAndKeepsTheRest) {
    startAt(9, 40);
    const auto tasksBefore = saved().tasks().size();
    gain(300);
    // 40 + 300 = 340 points make three levels with 40 left over. The banner opens on the old level
    // 9 and then changes straight to 12.
    EXPECT_EQ(player.awaitText("animLevelUp.txtLevel"), "9");
    EXPECT_FALSE(player.shown("mcTask"));
    player.wait(1s);
    EXPECT_EQ(player.clip("animLevelUp.txtLevel").text(), "12");

    player.untilGone("animLevelUp");
    EXPECT_EQ(player.clip("mcBar.txtLevel").text(), "12");
    EXPECT_EQ(player.clip("mcBar.txtProcent").text(), "40 / 100");
    EXPECT_EQ(saved().tasks().size(), tasksBefore + 3);
    EXPECT_TRUE(player.shown("mcTask"));
}

TEST_F(Experience, OverlappingGainsGrantALevelOnce) {
    startAt(1, 95);
    gain(6);
    player.wait(300ms);
    // The second gain comes while the first is still being shown: 95 + 6 + 25 = 126, so one level
    // and 26 points.
    gain(25);
    player.wait(8s);
    EXPECT_EQ(saved().level.get(), 2);
    EXPECT_EQ(saved().xp.get(), 26);
    EXPECT_EQ(timesHeard("level_up"), 1);
}

TEST_F(Experience, ClosingTheGameUnderTheBannerNeitherLosesNorRepeatsTheLevel) {
    for (const Duration closedAfter : {1.2s, 2.5s}) {  // before the number changes, and after
        startAt(1, 95);
        gain(10);
        player.wait(closedAfter);
        // Starting again in the middle of the banner must still end at 95 + 10 = 105, which is
        // level 2 with 5 points.
        start();
        player.wait(5s);
        EXPECT_EQ(saved().level.get(), 2);
        EXPECT_EQ(saved().xp.get(), 5);
    }
}

}  // namespace
}  // namespace zest
