/*
 * Checks what surrounds the cooking at a station: the time limit, the menu, buying and the bank,
 * popups, the home button and the tutorial. Most tests start the fast-food station from a prepared
 * save, bring the level into one state, interrupt it, and compare positions, frames or saved
 * values from before and after. The clock is the player's own, so long waits show that something
 * stands still, and a value read before a wait is the reference for it.
 */
#include "engine/Runtime.h"
#include "game/reusables/ui/PausableLevel.h"
#include "support/StationTest.h"

namespace zest {
namespace {

using testing::Contains;
using testing::IsEmpty;

// The frame is played at the fast-food station, where a new player has still to unlock the first two.
constexpr ItemCode kBacon = 1, kOnion = 6, kCheese = 2, kBun = 3, kPatty = 8, kEgg = 13, kMustard = 16,
                   kCola = 17;
// The tests set coins around this price: exactly 180 buys the bacon and leaves 0, while 179 leads
// to the coins popup and on to the bank.
constexpr int kBaconPrice = 180;

/// How much light the black fills over the whole stage let through, as the window paints them.
double lightThroughVeils(Runtime& runtime) {
    double light = 1;
    for (const Sprite& sprite : drawList(runtime.stage()).sprites) {
        const auto* colour = std::get_if<Colour>(&sprite.look);
        // Counts a sprite only if it is a plain black fill whose rectangle, once transformed to
        // the stage, covers all of it. Images and smaller black shapes are passed over.
        const bool veil = colour && *colour == Colour::hex(0x000000) &&
                          sprite.transform.apply(sprite.rect).encloses(kStage);
        // Veils multiply. One with an alpha of 0.62 lets 0.38 of the light through, and two of
        // them about 0.14, so a doubled veil differs from a single one just as a gap does.
        if (veil) light *= 1 - sprite.alpha;
    }
    return light;
}

class Level : public StationTest {
protected:
    // Sets the queue to exactly one, whatever the start of the game put there.
    void queueACustomer() { waitingAt(Station::Food) = 1; }

    void serveABareBun() {
        cook.put(kBun, "mcFarfurie");
        cook.serve();
    }

    void startShortOfBacon() {
        startAt(Station::Food, [](SavedGame& save) { save.punctaj.set(kBaconPrice - 1); });
    }

    /// Through the offer to buy what the player cannot pay for, or through the coin counter.
    void openBank(bool fromCounter = false) {
        if (fromCounter) {
            player.tap("mcPunctaj");
        } else {
            player.tap(cook.item(kBacon));
            press("popUpBuy.bt_0");
            press("popUpCoins.bt_0");
        }
    }
};

TEST_F(Level, AVisitAddsUpExperienceCountsTheTaskAndReturnsToTheLobby) {
    startAt(Station::Food, [](SavedGame& save) {
        unlockStations(save, 3);
        save.setTasks(
            {{.before = "Serve ", .target = 5, .after = " customers", .kind = "Fast Food Customers"}});
        save.tipTask.set("Fast Food Customers");
    });
    EXPECT_THAT(player.journal.views, Contains("Level Food C0 L40"));
    // The test goes on to a second level with bt_cont, so somebody has to be waiting.
    queueACustomer();
    serveABareBun();
    EXPECT_EQ(vars()._nrCoins, 0);

    player.tap("popEndDay.bt_cont");
    awaitLevel();
    // The second level begins with an empty dish, while experience and the task count carry on
    // from the first.
    EXPECT_THAT(vars()._arrElemPuse, IsEmpty());
    serveABareBun();
    EXPECT_EQ(vars()._valXP, 2);
    EXPECT_EQ(saved().xp.get(), 2);
    // Two served customers count two towards the target of five, so the task is still open.
    EXPECT_EQ(saved().nrTaskComplete.get(), 2);

    player.tap("popEndDay.bt_exit");
    player.until("btShop");
    EXPECT_FALSE(vars().bbLevel);
}

TEST_F(Level, ATimeOutClosesTheConfirmationAndStopsTheMachines) {
    startAt(Station::Food, [](SavedGame& save) { unlockStations(save, 3); });
    // Leaves about three of the sixty seconds, enough to start the pan and the drink and to raise
    // the replace question before time is up.
    player.wait(57s);
    cook.put(kPatty, "mcTigaie");
    player.tap(cook.item(kCola));
    cook.put({kBun, kBun}, "mcFarfurie");
    ASSERT_TRUE(player.shown("popReplaceFood"));

    player.wait(2.5s);
    EXPECT_EQ(player.awaitText("popEndDay.txtTime", 0s), "60 s");
    EXPECT_FALSE(player.find("popReplaceFood"));
    EXPECT_TRUE(vars()._bolExit);
    EXPECT_EQ(cook["mcDozator_0"].frame(), 1);
    // The patty is still in the pan, so a bar that has not moved two seconds later means that
    // cooking has stopped with the level.
    const double stoppedAt = cook.barX();
    player.wait(2s);
    EXPECT_EQ(cook.barX(), stoppedAt);
}

TEST_F(Level, ATimeOutEndsACarrySoThatItsReleasePlacesNothing) {
    startAt(Station::Food);
    // The mustard is held over the plate until the result shows. The release comes only then and
    // has to find no carry to finish.
    cook.hold(cook.item(kMustard), "mcFarfurie");
    player.until("popEndDay.bt_exit", 51s);
    player.up();
    player.wait(1s);
    EXPECT_FALSE(cook["mcDrag"].visible());
    EXPECT_TRUE(cook.item(kMustard).visible());
    EXPECT_FALSE(cook["mcFarfurie.mcS_0"].visible());
}

TEST_F(Level, TheMenuHoldsPatienceBarAndFillAlsoOfAnEggThatCracksUnderIt) {
    startAt(Station::Food, ownAllItems);
    player.tap(cook.item(kCola));
    cook.put(kEgg, "mcTigaie");
    // The menu opens right after the egg is put down, so the egg cracks under it. The bar must
    // still be at -73 after 100 s, and the drink still on its filling frame.
    player.back();
    const double pausedAt = cook.patienceY();
    player.wait(100s);
    EXPECT_EQ(player.clip("popMenuLobby").alpha(), 1);
    EXPECT_EQ(cook.patienceY(), pausedAt);
    EXPECT_EQ(cook.barX(), -73);
    EXPECT_EQ(cook["mcDozator_0"].frame(), 2);

    cook.answer("popMenuLobby", false);
    cook.cookTo(Doneness::Gatit);
    // Patience, cooking and the fill all go on from where the menu held them. None of them catches
    // up on the 100 s or starts again.
    EXPECT_GT(cook.patienceY(), pausedAt);
    EXPECT_EQ(cook["mcDozator_0"].frame(), 1);

    player.tap("btMenu");
    cook.answer("popMenuLobby", true);
    player.until("btShop");
    // Leaving through the menu neither pays nor costs anything.
    EXPECT_EQ(saved().punctaj.get(), kRichPlayer);
}

TEST_F(Level, APauseReturnsWhatIsCarriedAndPlacesNothing) {
    startAt(Station::Food);
    cook.put(kPatty, "mcTigaie");
    // An item from the shelf and the food in the pan are both tried, as each has a home of its own
    // to return to.
    for (Clip* thing : {&cook.item(kMustard), &cook["mcDropTigaie"]}) {
        SCOPED_TRACE(thing->name());
        // Depth is compared along with position, since a thing put back at the right place could
        // still lie over or under its neighbours.
        const auto home = std::pair(thing->position(), thing->depth());
        cook.pauseInMidCarry(*thing, "mcFarfurie");

        EXPECT_EQ(std::pair(thing->position(), thing->depth()), home);
        EXPECT_TRUE(player.pointOn(*thing));
    }
    EXPECT_EQ(cook["mcDrag"].x(), 700);
    EXPECT_FALSE(cook["btDone"].visible());
    // The same drag without a pause works afterwards, so the interrupted carry has left nothing
    // blocked.
    cook.drag("mcDropTigaie", "mcFarfurie");
    EXPECT_TRUE(cook["mcFarfurie.mc_0"].visible());
}

TEST_F(Level, NothingRespondsDuringAPourAndTheBackKeyWaitsForAConfirmation) {
    startAt(Station::Food);
    // No wait follows the drag, so that Done is tapped while the mustard is still pouring.
    player.drag(cook.item(kMustard), cook["mcFarfurie"]);
    cook.tap("btDone");
    EXPECT_FALSE(vars()._bolExit);

    player.wait(1s);
    // The second bun raises the replace question, and the back key must not open the menu on top
    // of it.
    cook.put({kBun, kBun}, "mcFarfurie");
    player.back();
    EXPECT_FALSE(player.find("popMenuLobby"));
}

TEST_F(Level, ALockedItemIsBoughtForCoinsOrForAVideo) {
    startAt(Station::Food, [](SavedGame& save) { save.punctaj.set(kBaconPrice); });
    EXPECT_EQ(cook.item(kOnion)["mcLacat"].frame(), 2);
    cook.put(kCheese, "mcFarfurie");
    player.setAdverts(AdvertMode::Watch);
    // One put both buys the bacon and lays it on the plate. The coins were exactly its price, so
    // the counter ends at 0.
    cook.put(kBacon, "mcFarfurie");
    EXPECT_EQ(player.awaitText("mcPunctaj.txtPunctaj"), "0");
    EXPECT_EQ(cook["mcFarfurie.mc_2"].frame(), kBacon);
    EXPECT_LT(cook.item(kCheese).alpha(), 1) << "it is still on the plate";
    // The lock on the onion showed frame 2 while there were coins. With none left and a video on
    // offer it shows frame 3, and the purchase below goes through popVideo.
    EXPECT_EQ(cook.item(kOnion)["mcLacat"].frame(), 3);

    player.tap(cook.item(kOnion));
    cook.answer("popVideo", true);
    player.untilGone("popVideo");
    EXPECT_EQ(cook.item(kOnion).alpha(), 1);
}

TEST_F(Level, TheBankHoldsTheLevelUntilItIsClosedWhicheverWayItOpened) {
    for (const bool fromCounter : {false, true}) {
        SCOPED_TRACE(fromCounter ? "from the coin counter" : "from the offer");
        // Each pass starts the level afresh, so the second way into the bank is not affected by
        // the first.
        startShortOfBacon();
        cook.put(kPatty, "mcTigaie");
        openBank(fromCounter);
        player.tap("btMenu");  // which the panel lets through as it slides in
        player.back();
        player.until("mcShop.bt_close");
        // Read only once the bank is fully open, as the reference for the long wait. A level that
        // ran on underneath would move both values and might end.
        const double pausedAt = cook.patienceY();
        const double cookedTo = cook.barX();
        player.wait(100s);
        EXPECT_FALSE(player.find("popMenuLobby"));
        EXPECT_FALSE(player.find("popEndDay"));
        EXPECT_EQ(cook.patienceY(), pausedAt);
        EXPECT_EQ(cook.barX(), cookedTo);

        player.tap("mcShop.bt_close");
        player.wait(1s);
        // Placing a bun proves that the level takes input again after the bank, and the two checks
        // below that its clocks run again.
        cook.put(kBun, "mcFarfurie");
        EXPECT_TRUE(cook["btDone"].visible());
        EXPECT_GT(cook.patienceY(), pausedAt);
        EXPECT_GT(cook.barX(), cookedTo);
    }
}

TEST_F(Level, TheStageStaysDimmedFromOnePopupToTheNext) {
    constexpr double kOneVeil = 0.38;  // of the light
    // Samples the light on every check until the popup is fully opaque and returns the highest
    // value seen. A single moment with the veil missing between two popups would lift the result
    // to about 1.
    const auto brightestUntilShown = [this](const std::string& popup) {
        double brightest = 0;
        player.waitFor(
            [&] {
                brightest = std::max(brightest, lightThroughVeils(player.runtime()));
                return player.shown(popup) && player.clip(popup).alpha() == 1;
            },
            popup);
        return brightest;
    };

    startAt(Station::Food);
    cook.put(kBun, "mcFarfurie");
    cook.tap("btDone");
    // The result is dropped because the stage is still bright when this begins. The call only
    // brings the first popup up fully, so that the next measurement starts from a dimmed stage.
    brightestUntilShown("popFinish");
    EXPECT_NEAR(brightestUntilShown("popEndDay"), kOneVeil, 0.01) << "from the order check to the result";

    startShortOfBacon();
    player.tap(cook.item(kBacon));
    brightestUntilShown("popUpBuy");
    player.tap("popUpBuy.bt_0");
    EXPECT_NEAR(brightestUntilShown("popUpCoins"), kOneVeil, 0.01) << "from the offer to the coins popup";
}

TEST_F(Level, TheHomeButtonLeavesNothingOfItBehind) {
    startShortOfBacon();
    openBank();
    player.until("mcShop.bt_close");
    // Home is pressed with the bank still open, which must not come along into the lobby.
    player.tap("btStopAll");
    player.until("btShop");
    player.wait(1s);
    EXPECT_FALSE(player.reachable("mcShop.bt_close"));

    queueACustomer();
    enter(Station::Food);
    player.back();
    player.tap("btStopAll");
    // The level was left with its menu open. A minute in the lobby would bring out a result popup
    // if its clock were still running.
    player.wait(60s);
    EXPECT_FALSE(player.find("popMenuLobby"));
    EXPECT_FALSE(player.find("popEndDay"));
}

TEST_F(Level, ATutorialStepTakesOnlyItsOwnControlAndTargetAlsoAfterTheMenu) {
    startTutorialAt(Station::Food);
    const Point firstStep = cook["mcSageata"].position();
    player.back();
    cook.answer("popMenuLobby", false);
    // Three wrong moves: an item out of turn, a locked item, and the right item on the wrong
    // target. The arrow must not move on for any of them, nor may the locked bacon bring up an
    // offer.
    cook.put(kCheese, "mcFarfurie");
    player.tap(cook.item(kBacon));
    cook.put(kBun, "mcGunoi");
    EXPECT_EQ(cook["mcSageata"].position(), firstStep);
    EXPECT_FALSE(cook["mcFarfurie.mc_1"].visible());
    EXPECT_FALSE(player.find("popUpBuy"));

    for (int step = 0; step < 3; ++step) cook.followArrowOnce();
    // After three steps, the pan's food is taken to the bin, which is not its target. The steps
    // that follow can only succeed if that drag was refused.
    cook.drag("mcDropTigaie", "mcGunoi");
    cook.followArrow();
    cook.serve();
    EXPECT_EQ(vars()._gresit, 0);
}

}  // namespace
}  // namespace zest
