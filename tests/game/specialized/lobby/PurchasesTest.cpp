/*
 * Plays through the shop: choosing, previewing, confirming or rejecting, and paying with coins or
 * videos. Most tests begin with startRich, walk the menus with shop, and settle a pending choice
 * with but_v to accept or but_x to reject. The results are read from the clips, from the live save
 * through saved and coinsSpent, and from the stored save through onDisk. Entries are numbered from
 * 0, while levels, floors and item codes count from 1, so entry 2 is level 3.
 */
#include "game/specialized/lobby/RestaurantGame.h"
#include "support/GameTest.h"

namespace zest {
namespace {

// coinsSpent subtracts from this balance, so its result has a meaning only in tests that begin
// with startRich.
constexpr int kRich = 20'000;
constexpr int kOwnedTag = 1;
constexpr int kVideoTag = 3;
constexpr int kHintWithDrag = 1;  // of the hint to the slots

class Shopping : public GameTest {
protected:
    /// With coins to spare and no task in the way.
    void startRich(const SaveEdit& edit = {}) {
        startWith([&edit](SavedGame& save) {
            save.punctaj.set(kRich);
            save.setTasks({});
            // Runs last, so that a test can replace the coins or tasks set above.
            if (edit) edit(save);
        });
    }

    /// Opens the shop and taps its way through it.
    void shop(std::initializer_list<std::string_view> steps) {
        press("btShop");
        for (const std::string_view step : steps) press(step);
    }

    /// Taps a flower or statue slot once it blinks, dragging the map to it first.
    void pickSlot(std::string_view name) {
        player.wait(600ms);
        bringIntoView(player.clip(name));
        press(name);
    }

    // The first pause keeps the pair apart from any earlier tap. The 200 ms gap is short enough
    // for the two taps to count as one double tap.
    void doubleTap(std::string_view path) {
        player.wait(1s);
        player.tap(path);
        player.wait(200ms);
        player.tap(path);
    }

    // Negative once coins have been gained: a balance of 21,000 gives -1000.
    int coinsSpent() const { return kRich - saved().punctaj.get(); }
};

TEST_F(Shopping, ADecorationIsPaidForOnlyWhenConfirmedAndSurvivesARestart) {
    startRich();
    shop({"bt_dec", "cat_dec.bt_1", "cat_statui.bt_2"});
    pickSlot("s_1");
    // The statue already stands in the slot as a preview, before anything is paid.
    EXPECT_EQ(player.clip("s_1").frame(), SavedGame::slotFrame(2));
    press("but_x");
    EXPECT_EQ(player.clip("s_1").alpha(), 0);
    EXPECT_EQ(player.clip("statie_fast").alpha(), 1);
    EXPECT_EQ(coinsSpent(), 0);

    press("cat_statui.bt_1");
    pickSlot("s_1");
    press("but_v");
    player.until("bt_close");
    EXPECT_EQ(coinsSpent(), 200);
    EXPECT_EQ(saved().xp.get(), 5);

    // Starts again without writing a new save, so the statue has to come from what the purchase
    // stored.
    start();
    EXPECT_EQ(player.clip("s_1").frame(), SavedGame::slotFrame(1));
}

TEST_F(Shopping, ASlotComesIntoViewIfThereIsNoneToTap) {
    startRich();
    changeMap();
    // pointOn gives no value when the slot has no point to tap.
    const auto inReach = [this](const Clip* slot) { return player.pointOn(*slot).has_value(); };
    const std::vector<Clip*> slots = lobby().scene().slots(DecorationKind::Statues);
    player.down(kStage.centre());
    player.glide({512, 599});
    player.up();
    // Without this condition the last check could pass although the map had not moved.
    ASSERT_TRUE(std::ranges::none_of(slots, inReach));

    shop({"cat_dec.bt_1", "cat_statui.bt_0"});
    player.wait(600ms);
    EXPECT_TRUE(std::ranges::any_of(slots, inReach));
}

TEST_F(Shopping, DraggingTheMapByASlotDoesNotPickIt) {
    startRich();
    shop({"cat_dec.bt_1", "cat_statui.bt_0"});
    player.wait(600ms);
    EXPECT_EQ(player.clip("placementHint").frame(), kHintWithDrag);
    bringIntoView(player.clip("s_1"));
    const Point grip = player.reach(player.clip("s_1"));
    // Drags away from the nearer limit, so that the map has room to move: from y 500 it goes up to
    // 440, from y 100 down to 160. A map stuck at its limit would not test a drag.
    const double towardsMiddle = player.clip("mcL").y() > 300 ? -60 : 60;
    player.down(grip);
    player.glide(grip + Point{0, towardsMiddle});
    player.up();
    // The panel for a pending choice must stay away, since the press ended as a drag.
    EXPECT_FALSE(player.shown("mcPlaca"));
}

TEST_F(Shopping, AFlowerOnTheSecondMapCanBeRemovedStraightAfterItsPurchase) {
    startRich();
    changeMap();
    shop({"cat_dec.bt_0", "cat_flori.bt_0"});
    pickSlot("f_3");
    press("but_v");
    press("bt_close");
    EXPECT_EQ(saved().slot(2, DecorationKind::Flowers, 3), SavedGame::slotFrame(0));
    // Slots are saved per map, so slot 3 of the first map stays empty.
    EXPECT_EQ(saved().slot(1, DecorationKind::Flowers, 3), SavedGame::kEmptySlot);

    // The refusal comes first and must leave the flower in place, which the second pass checks
    // before it removes it.
    for (const std::string_view answer : {"but_n", "but_y"}) {
        EXPECT_EQ(player.clip("f_3").alpha(), 1);
        doubleTap("f_3");
        press("f_3.mcDel.mc");
        press(answer);
    }
    EXPECT_EQ(player.clip("f_3").alpha(), 0);
    // Still the price of the flower alone: removal neither costs nor refunds anything.
    EXPECT_EQ(coinsSpent(), 30);
    onDisk([](const SavedGame& save) {
        EXPECT_EQ(save.slot(2, DecorationKind::Flowers, 3), SavedGame::kEmptySlot);
    });
}

TEST_F(Shopping, AFloorIsBoughtOnceAndThenLaidForFree) {
    startRich();
    shop({"cat_dec.bt_2", "cat_podele.bt_2"});
    EXPECT_EQ(player.clip("mcPodea").frame(), 3);
    press("but_x");
    EXPECT_EQ(player.clip("mcPodea").frame(), 1);

    // Buys floor 3 and goes back to floor 1, so that the next press lays a floor that is owned but
    // not in use. That press needs no confirmation.
    for (const auto* step : {"cat_podele.bt_2", "but_v", "cat_podele.bt_0"}) press(step);
    EXPECT_EQ(player.clip("mcPodea").frame(), 1);
    press("cat_podele.bt_2");
    EXPECT_TRUE(player.shown("cat_podele.bt_2.mcLaid"));
    EXPECT_EQ(coinsSpent(), 550);
    // The floor is also kept per map: the second map still has floor 1.
    onDisk(
        [](const SavedGame& save) { EXPECT_EQ(std::pair(save.floor(1), save.floor(2)), std::pair(3, 1)); });
}

TEST_F(Shopping, AStationOfTheOtherMapIsPreviewedThereAndLevelsCanBeSkipped) {
    startRich([](SavedGame& save) { save.level.set(25); });
    shop({"bt_st", "cat_statii.bt_7"});
    // The list stays open because level 25 is too low for this entry.
    EXPECT_TRUE(player.shown("cat_statii")) << "cakes need level 30";

    press("cat_statii.bt_6");
    press("cat_st_donuts.bt_1");
    player.wait(120ms);
    // Previewing a station of the second map moves the lobby there.
    EXPECT_EQ(vars()._map, 2);
    // Entry 1 is level 2, and the frame is one more than the level. Rejecting returns to frame 1,
    // which is level 0.
    EXPECT_EQ(player.clip("statie_coffee").frame(), 3);
    press("but_x");
    EXPECT_EQ(player.clip("statie_coffee").frame(), 1);

    // Goes from level 0 straight to level 3 in one purchase.
    for (const auto* step : {"cat_st_donuts.bt_2", "but_v"}) press(step);
    player.until("cat_st_donuts.bt_3");
    EXPECT_FALSE(player.pointOn(player.clip("cat_st_donuts.bt_1"))) << "a skipped level is not for sale";
    EXPECT_EQ(player.clip("statie_coffee").frame(), 4);
    EXPECT_EQ(coinsSpent(), 4500);
    EXPECT_TRUE(player.shown("statie_coffee.mcCeas"));
    onDisk([](const SavedGame& save) { EXPECT_EQ(save.stationLevel(Station::Donuts), 3); });
}

TEST_F(Shopping, AVideoItemCostsAWholeVideoOrElseCoins) {
    startRich();
    shop({"bt_el", "cat_elem.bt_0", "cat_el_food.bt_5", "but_v"});
    // No advert mode has been set yet, so the item is paid for in coins.
    EXPECT_EQ(coinsSpent(), PriceMarker::kInsteadOfVideo);

    player.setAdverts(AdvertMode::Skip);
    press("cat_el_food.bt_10");
    EXPECT_EQ(player.clip("popVideo.mc.mc.mc").frame(), kVideoTag);
    press("popVideo.btYes");
    // A skipped video must not hand over the item, and the check below shows that it costs no
    // coins either.
    EXPECT_NE(player.until("cat_el_food.bt_10")["mc"].frame(), kOwnedTag);

    player.setAdverts(AdvertMode::Watch);
    for (const auto* step : {"cat_el_food.bt_10", "popVideo.btYes"}) press(step);
    EXPECT_EQ(player.until("cat_el_food.bt_10")["mc"].frame(), kOwnedTag);
    EXPECT_EQ(coinsSpent(), PriceMarker::kInsteadOfVideo);
    // Entry 10 of the list is item 11.
    onDisk([](const SavedGame& save) { EXPECT_TRUE(save.itemPrice(Station::Food, 11).owned()); });
}

TEST_F(Shopping, ThePanelTakesNoSecondChoiceAsItSlidesAway) {
    startRich();
    shop({"bt_st", "cat_statii.bt_0"});
    // Measured before the choice, because the panel moves as soon as an entry is pressed. The
    // later tap goes to this fixed point, where the dearest entry was.
    const Point dearest = player.reach(player.clip("cat_st_food.bt_4"));
    press("cat_st_food.bt_1");
    player.tapAt(dearest);
    press("but_v");
    // Level 2 comes from entry 1, so the second tap has not replaced the first choice.
    EXPECT_EQ(saved().stationLevel(Station::Food), 2);
    EXPECT_EQ(coinsSpent(), 3500);
}

TEST_F(Shopping, TheStripTurnsTheOpenShopToItsListButNotBehindAPendingChoice) {
    startWith();
    // The strip is pressed while a choice is pending. That but_v still buys the item shows that
    // the choice was left alone.
    shop({"bt_el", "cat_elem.bt_0", "cat_el_food.bt_0", "mcTask", "but_v"});
    EXPECT_TRUE(saved().itemPrice(Station::Food, 1).owned());
    // With nothing pending, the same press turns the shop to the list of the current task.
    press("mcTask");
    player.until("cat_flori");
    press("bt_close");
    shop({"cat_dec.bt_0"});
}

TEST_F(Shopping, HomeRejectsAPendingChoice) {
    startRich();
    shop({"cat_dec.bt_0", "cat_flori.bt_0"});
    pickSlot("f_3");
    press("btStopAll");
    EXPECT_FALSE(player.shown("mcPlaca"));
    EXPECT_EQ(player.clip("f_3").frame(), SavedGame::kEmptySlot);
    EXPECT_EQ(coinsSpent(), 0);
    // The shop must still open and close after the rejection.
    shop({"bt_close"});
}

TEST_F(Shopping, ItOpensAgainWhileItIsStillSlidingAway) {
    startRich();
    shop({"bt_close"});
    player.tap("mcPunctaj");
    player.until("cat_banca");
}

TEST_F(Shopping, ALongPressChoosesNothingAndTooHighAPriceLeadsToTheBank) {
    // One coin less than the 30 that this flower costs.
    startWith([](SavedGame& save) { save.punctaj.set(29); });
    shop({"cat_dec.bt_0"});
    player.down(player.reach(player.clip("cat_flori.bt_0")));
    // Held too long to count as a tap, so the list must stay open.
    player.wait(160ms);
    player.up();
    EXPECT_TRUE(player.shown("cat_flori"));
    press("cat_flori.bt_0");
    EXPECT_TRUE(player.shown("cat_banca"));
}

TEST_F(Shopping, APriceBeyondTheBalanceIsRefusedAndChangesNothing) {
    startWith([](SavedGame& save) { save.punctaj.set(29); });
    // Tests both sides of the limit: 30 out of 29 throws and leaves the balance alone, while 29
    // out of 29 is accepted and leaves 0.
    EXPECT_THROW(addCoins(vars(), -30), std::logic_error);
    EXPECT_EQ(saved().punctaj.get(), 29);
    addCoins(vars(), -29);
    EXPECT_EQ(player.clip("mcPunctaj.txtPunctaj").text(), "0");
}

TEST_F(Shopping, ABankPackPaysAtOrAboveItsNeedAndStartsAgain) {
    startRich([](SavedGame& save) {
        save.ads.set(true);
        // The first pack needs 10 videos and already has more, the second needs 5 and has 3.
        save._arrVideoPackOwned.set(0, 12);
        save._arrVideoPackOwned.set(1, 3);
    });
    // Gives the pack's label after one attempt to watch a video.
    const auto watch = [this](std::string_view pack) {
        press(pack);
        player.wait(1s);
        return player.clip(pack)["txtPret"].text();
    };
    press("mcPunctaj");
    EXPECT_EQ(watch("cat_banca.bt_1"), "3/5 VIDEOS : WATCH VIDEO") << "no video is loaded";

    player.setAdverts(AdvertMode::Watch);
    EXPECT_EQ(watch("cat_banca.bt_1"), "4/5 VIDEOS : WATCH VIDEO");
    // The fifth video pays 1000 coins and sets the count back to 0.
    EXPECT_EQ(watch("cat_banca.bt_1"), "0/5 VIDEOS : WATCH VIDEO");
    EXPECT_EQ(coinsSpent(), -1000);
    EXPECT_EQ(saved().xp.get(), 50);
    // This pack leaves adverts on; the larger one below turns them off.
    EXPECT_TRUE(saved().ads.get());

    // One more video makes 13 of 10. The surplus is dropped, not carried over, and the 7000 coins
    // bring the gain to 8000.
    EXPECT_EQ(watch("cat_banca.bt_0"), "0/10 VIDEOS : WATCH VIDEO");
    EXPECT_EQ(coinsSpent(), -8000);
    EXPECT_FALSE(saved().ads.get());
}

TEST_F(Shopping, EveryListOpensAndLeadsBack) {
    // High enough that no station list stays locked.
    startRich([](SavedGame& save) { save.level.set(40); });
    press("btShop");
    for (const auto& [tab, list, entries] :
         {std::tuple{"bt_dec", "cat_dec", 3}, {"bt_st", "cat_statii", 10}, {"bt_el", "cat_elem", 10}}) {
        press(tab);
        for (int entry = 0; entry < entries; ++entry) {
            player.tap(player.clip(list).child("bt_", entry));
            press("bt_back");
        }
    }
}

}  // namespace
}  // namespace zest
