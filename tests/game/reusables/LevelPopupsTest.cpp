/*
 * Opens the check, result and purchase popups over the lobby, presses their buttons, and checks
 * what they report and what they change in the saved game. Opening a popup hooks handlers to its
 * outcomes; a handler notes the outcome in reported and removes the popup, so the order of reports
 * is the order in which popups finished. The fixture's game starts with 2000 coins and no XP, on
 * which the expected totals rest.
 */
#include "game/reusables/buyItemsClass.h"
#include "game/reusables/buyItemsVideoClass.h"
#include "game/reusables/endDayClass.h"
#include "game/reusables/ui/Outcomes.h"
#include "game/reusables/verifyClass.h"
#include "support/GameTest.h"

namespace zest {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Stands in for a level: it opens a popup over the lobby, notes what that reports and then removes it.
class LevelPopups : public GameTest {
protected:
    void SetUp() override { startWith(); }

    template <class Popup>
    void open(auto... arguments) {
        Clip& popup = vars()._mcRoot->add<Popup>(vars(), arguments...);
        for (const std::string_view outcome : {kClosePop, kNextClient, kBuyItems, kPopCoins}) {
            // The outcome is captured by value because the loop variable is gone by the time the
            // handler runs.
            popup.on(popup, outcome, [this, &popup, outcome] {
                reported.push_back(outcome);
                popup.remove();
            });
        }
    }

    // Serves one customer. Coins are replaced at each call while the visit's XP adds up, and the
    // plain XP is saved before the popup opens, so a later doubling has to add only the second
    // half.
    void pay(int coins, int xp) {
        vars()._nrCoins = coins;
        vars()._valXP += xp;
        saved().xp.add(xp);
        open<endDayClass>(Station::Food, 2, 12s);
    }

    void watch(std::string_view button) {
        player.tap(button);
        player.wait(1s);
    }

    std::vector<std::string_view> reported;
};

TEST_F(LevelPopups, TheCheckMarksOneItemABeepAndTheUnwantedOnesLast) {
    vars()._arrReteta = {3, 8};
    vars()._arrElemPuse = {5, 3};
    open<verifyClass>();
    const auto marks = [this] {
        std::string seen;
        for (const std::string slot : {"mcR_0", "mcR_1", "mcP_0", "mcP_1"}) {
            const Clip& mark = player.clip("popFinish." + slot + ".mcSemn");
            // A mark still at alpha 0 reads as a dot, frame 1 as v and frame 2 as x.
            seen += mark.alpha() == 0 ? '.' : "vx"[mark.frame() - 1];
        }
        return seen;
    };
    // Item 3 is both wanted and placed, so its two marks show at once. The missing 8 is crossed
    // next, and the unwanted 5 last.
    EXPECT_EQ(marks(), "v..v");
    player.wait(450ms);
    EXPECT_EQ(marks(), "vx.v");
    EXPECT_EQ(vars()._gresit, 1);
    player.wait(1500ms);
    EXPECT_EQ(marks(), "vxxv");
    player.wait(450ms);
    EXPECT_THAT(reported, ElementsAre(kClosePop));
    EXPECT_EQ(vars()._gresit, 2);
}

TEST_F(LevelPopups, DoublingEveryCustomerDoublesTheVisitAndNoMore) {
    player.setAdverts(AdvertMode::Watch);
    for (int customer = 1; customer <= 5; ++customer) {
        pay(50, 6);
        // Only this customer's 6 XP are doubled on top of the earlier total: the second label is
        // 12 + 12 = 24, not twice 18.
        EXPECT_EQ(player.clip("txt2XP").text(), std::to_string(12 * customer) + " XP");
        watch("btFree");
        // A second press must earn nothing, or the totals below would exceed 5 * 12 XP and 2000 +
        // 5 * 100 coins.
        watch("btFree");
        player.tap("bt_exit");
    }
    EXPECT_EQ(saved().xp.get(), 60);
    onDisk([](const SavedGame& save) { EXPECT_EQ(save.punctaj.get(), 2500); });
}

TEST_F(LevelPopups, CoinsOnAnOpenResultAreCreditedWhenTheAppEnds) {
    player.setAdverts(AdvertMode::Skip);
    // With no customers left at any station, bt_cont reports nothing and the result stays open
    // until the app quits.
    vars()._arrNrClientiStatie.fill(0);
    pay(50, 6);
    watch("btFree");
    player.tap("bt_cont");
    EXPECT_THAT(reported, IsEmpty()) << "nobody is waiting";
    player.quit();
    onDisk([](const SavedGame& save) { EXPECT_EQ(save.punctaj.get(), 2050); });
}

TEST_F(LevelPopups, AnUnpaidResultOffersPacksUntilOnePaysOut) {
    player.setAdverts(AdvertMode::Watch);
    saved()._arrVideoPackOwned.set(2, 28);
    pay(0, 1);
    // The second pack goes from 28 to 30, pays out and starts again at 0. The last press on the
    // first pack then no longer counts, so it stays at 1.
    for (const auto* offer : {"btGet1", "btGet2", "btGet2", "btGet1"}) watch(offer);
    EXPECT_EQ(player.clip("txtPret1").text(), "1/10 VIDEOS : WATCH VIDEO");
    EXPECT_EQ(player.clip("txtPret2").text(), "0/30 VIDEOS : WATCH VIDEO");
    player.tap("bt_exit");
    // The pack adds 15,000 coins to the starting 2000, and 200 XP to the customer's 1.
    EXPECT_EQ(saved().punctaj.get(), 17'000);
    EXPECT_EQ(saved().xp.get(), 201);
}

TEST_F(LevelPopups, AnItemIsSoldForExactlyItsPrice) {
    // One coin short leads to the coin popup, while the exact price buys the item and leaves 0.
    for (const int coins : {499, 500}) {
        saved().punctaj.set(coins);
        open<buyItemsClass>(Station::Coffee, 3);
        EXPECT_EQ(player.clip("popUpBuy.mc.mc.mc.txtPret").text(), "500");
        player.tap("popUpBuy.bt_0");
    }
    EXPECT_THAT(reported, ElementsAre(kPopCoins, kBuyItems));
    onDisk([](const SavedGame& save) {
        EXPECT_EQ(save.punctaj.get(), 0);
        EXPECT_TRUE(save.itemPrice(Station::Coffee, 3).owned());
    });
}

TEST_F(LevelPopups, AVideoOfferCanBeTriedAgainAfterAFailure) {
    open<buyItemsVideoClass>(Station::Coffee, 2);
    // The skipped advert reports nothing and leaves the popup open, so the second round presses
    // the button of the same popup.
    for (const AdvertMode mode : {AdvertMode::Skip, AdvertMode::Watch}) {
        EXPECT_FALSE(saved().itemPrice(Station::Coffee, 2).owned());
        player.setAdverts(mode);
        watch("popVideo.btYes");
    }
    EXPECT_THAT(reported, ElementsAre(kBuyItems));
    EXPECT_TRUE(saved().itemPrice(Station::Coffee, 2).owned());
}

}  // namespace
}  // namespace zest
