/*
 * Opens the games menu and the crate game over the lobby and checks that they cover it, and that
 * experience, rewards and tickets come out right around them.
 */
#include "support/GameTest.h"

namespace zest {
namespace {

using BonusHosting = GameTest;

TEST_F(BonusHosting, TheMenuAndTheGamesTakeEveryPressUntilTheyAreClosed) {
    startWith();
    const Point map = player.clip("mcL").position();
    // The games menu comes up twice, to show that it opens again after it and another screen have
    // been closed.
    for (const auto& [button, screen] :
         {std::pair{"btGames", "popGames"}, {"btCrate", "popCrates"}, {"btGames", "popGames"}}) {
        press(button);
        for (const char* beneath : {"btShop", "btGames", "mcPunctaj", "btSound", "btStopAll"}) {
            EXPECT_FALSE(player.reachable(beneath)) << beneath << " under " << screen;
        }
        // A drag that starts beside the controls must not move the map underneath either.
        player.down({60, 300});
        player.glide({20, 200});
        player.up();
        EXPECT_EQ(player.clip("mcL").y(), map.y);

        player.tap(player.clip(screen)["btX"]);
        EXPECT_FALSE(player.shown(screen));
        EXPECT_TRUE(player.reachable("btSound"));
    }
}

TEST_F(BonusHosting, ExperienceLeftOverFromALevelIsNotPaidAgain) {
    startWith();
    vars()._valXP = 6;
    press("btCrate");
    player.tap("popCrates.btX");
    EXPECT_EQ(saved().xp.get(), 0);
}

TEST_F(BonusHosting, ATaskRewardThatFallsIntoAnOpenGameLeavesItsPrizeAlone) {
    startWith([](SavedGame& save) { save.nrTaskComplete.set(1); });  // the first task's banner is on its way
    press("btCrate");
    press("btYes2");
    ASSERT_EQ(coinsWon(), 0);
    player.wait(3s);
    player.tap("popCrates.btX");
    // The total holds both amounts, so neither the reward nor the prize has replaced the other.
    EXPECT_EQ(coinsWon(), 25 + 100);
}

TEST_F(BonusHosting, TicketsAreResetByTheDayOfTheMonthAndShownInTheMenu) {
    const struct {
        std::chrono::hours away;
        const char* pulls;
        bool cardsLeft;
    } cases[]{{31 * 24h, "4", true}, {11h, "4", true}, {2h, "1", false}};  // from noon on 10 March
    startWith([](SavedGame& save) {
        save.spin.set(4);
        save.scratch.set(3);
    });
    for (const auto& [away, pulls, cardsLeft] : cases) {
        player.skip(away);
        start();
        press("btGames");
        EXPECT_EQ(player.clip("popGames.bt_0.mcBula.txtN").text(), pulls);
        EXPECT_EQ(player.clip("popGames.bt_1.mcBula").alpha(), cardsLeft ? 1 : 0);
    }
}

}  // namespace
}  // namespace zest
