/*
 * Plays the ice cream station, where a cup moves between three holders, gets its scoops from the
 * dispenser above each, and goes to the serving spot (`mcReteta`) for toppings and sauces.
 * `fillAndServe` does that whole trip and is used by `makeOrder` for the shared suite as well as
 * by the fixture tests. Those check the limits on cups and scoops, what a pause or the end of the
 * customer's patience does to a pour, what is left after a cup is replaced or binned, and the
 * finger that hints at the cup's way.
 */
#include "game/rules/orders/IcecreamOrder.h"
#include "support/StationTest.h"

namespace zest {
namespace {

using namespace icecream;
using testing::ElementsAre;

constexpr ItemCode kWaffleBowl = 1, kGlass = 2, kPaperCup = 3, kCherries = 4, kBananas = 9,
                   kChocolateSauce = 10, kRedSauce = 13;
constexpr ItemCode kStrawberry = 14, kMint = 15, kChocolate = 16;

// The number at the end of a clip's name is the scoop's index in its group: strawberry 0, mint 1,
// chocolate 2. So mint with the stem `mcPahar_` gives `mcPahar_1`.
std::string atHolderOf(ItemCode scoop, std::string_view stem) {
    return std::string(stem) + std::to_string(kScoops.indexOf(scoop));
}

/// Takes a cup from the shelf through the holders to the serving spot.
void fillAndServe(Cook& cook, ItemCode cup, const ItemCodes& scoops) {
    // `under` is the scoop whose holder the cup stands in, beginning with holder 0. For mint,
    // mint, chocolate the cup goes from 0 to 1, is filled twice there, moves to 2 for the third
    // scoop and leaves from `mcPahar_2`. An empty list sends the cup on from holder 0 unfilled.
    ItemCode under = kStrawberry;
    cook.put(cup, "mcLoc_0");
    for (const ItemCode scoop : scoops) {
        if (scoop != under) cook.drag(atHolderOf(under, "mcPahar_"), atHolderOf(scoop, "mcLoc_"));
        under = scoop;
        cook.tap(atHolderOf(scoop, "mcDozator.bt_"));
        // A cup cannot be moved while a scoop is pouring into it, so each pour has to end before
        // the next drag or tap.
        cook.player.wait(1s);
    }
    cook.drag(atHolderOf(under, "mcPahar_"), "mcLocBlat");
}

void makeOrder(Cook& cook) {
    // Depends on the cup being the first code of the order. The decorations come last because they
    // are dropped on `mcReteta`, which needs a cup first.
    fillAndServe(cook, cook.order().front(), kScoops.within(cook.order()));
    cook.put(kDecorations.within(cook.order()), "mcReteta");
}

INSTANTIATE_TEST_SUITE_P(
    Icecream, EveryStation,
    testing::Values(Recipe{
        Station::Icecream,
        40,
        makeOrder,
        allOf({{kGlass}, kScoops.codes(), firstOf(kToppings, kMostToppings), firstOf(kSauces, 2)}),
        0.1,
        // The lowest scoop under one or two more and both sauces, and each topping under those that hang
        // down over it, in each cup.
        {{kGlass, kChocolate, kChocolate, 5, 6, 7, kBananas, kChocolateSauce, 11},
         {kPaperCup, kChocolate, kChocolate, kChocolate, 5, 7, 8, kBananas, 12, kRedSauce},
         {kPaperCup, kStrawberry, kCherries, 5, 6, 7, kChocolateSauce, 11},
         {kGlass, kStrawberry, kMint, kChocolate, kCherries, 5, 6, 7, kChocolateSauce, 11},
         {kWaffleBowl, kChocolate, kChocolate, kChocolate, 6, 7, 8, kBananas, 12, kRedSauce}}}));

class Icecream : public StationTest {
protected:
    void SetUp() override { startAt(Station::Icecream, ownAllItems); }
};

TEST_F(Icecream, ACupTakesThreeScoopsAndWhatGoesOnThemLiesHigherForEach) {
    // Serving must replace these two entries and not add to them: the list is expected to have 13
    // entries afterwards, not 15.
    vars()._arrFrameElem = {7, 7};  // an earlier customer's
    // Four scoops are asked for and the fourth, strawberry, must be refused. The served list has
    // the cup, then 15, 15, 16 in the order of pouring, then the decorations sorted by code
    // although the red sauce went on first.
    fillAndServe(cook, kGlass, {kMint, kMint, kChocolate, kStrawberry});
    cook.put({kRedSauce, kBananas, kCherries, kChocolateSauce}, "mcReteta");
    cook.serve();

    EXPECT_THAT(vars()._arrElemPuse, ElementsAre(kGlass, kMint, kMint, kChocolate, kCherries, kBananas,
                                                 kChocolateSauce, kRedSauce));
    EXPECT_EQ(vars()._frameCoca, kGlass);
    EXPECT_THAT(vars()._arrValueElem, ElementsAre(1, 1, 1, 1, 0, 0, 0, 0, 1, 1, 0, 0, 1));
    EXPECT_EQ(vars()._arrFrameElem.size(), 13u);
    EXPECT_EQ(vars()._arrPozElem.at(3).y, -42);
    EXPECT_EQ(vars()._arrPozElem.at(9).y, -32);
    EXPECT_EQ(vars()._arrPozElem.at(12).y, -22);
}

TEST_F(Icecream, APourNeedsACupBelowAndHoldsItUntilItEndsHoweverLongThePause) {
    // A cup from the shelf may not skip the holders. This drop does nothing, which leaves the same
    // bowl free to be put in holder 1.
    cook.put(kWaffleBowl, "mcLocBlat");
    cook.put(kWaffleBowl, "mcLoc_1");
    cook.put(kGlass, "mcLoc_2");
    EXPECT_FALSE(cook["mcPahar_2"].visible()) << "one cup at a time";
    EXPECT_TRUE(cook.item(kGlass).visible());

    // Holder 0 is empty, so its dispenser does nothing. Of the two taps on the mint the second
    // falls within the first pour and adds no scoop, hence the single mint at the end.
    cook.tap("mcDozator.bt_0");
    cook.tap("mcDozator.bt_1");
    cook.tap("mcDozator.bt_1");
    player.back();
    // Much longer than a pour takes, yet the cup is still held afterwards: unlike the coffee
    // machine's brew, a pour stands still under the pause and needs another second once the menu
    // is closed.
    player.wait(5s);
    cook.answer("popMenuLobby", false);
    cook.drag("mcPahar_1", "mcLocBlat");
    EXPECT_FALSE(cook["mcReteta"].visible());

    player.wait(1s);
    cook.drag("mcPahar_1", "mcLocBlat");
    cook.serve();
    EXPECT_THAT(vars()._arrElemPuse, ElementsAre(kWaffleBowl, kMint));
}

TEST_F(Icecream, APauseInMidCarryPutsTheCupBackAndATimeOutClosesTheDispenser) {
    cook.put(kGlass, "mcLoc_0");
    cook.pauseInMidCarry(cook["mcPahar_0"], "mcLocBlat");
    EXPECT_FALSE(cook["mcReteta"].visible());
    EXPECT_TRUE(cook["mcPahar_0"].overlaps(cook["mcLoc_0"]));

    // Waits until a pour can no longer finish in time, then starts one. When the day ends the
    // dispenser must close although the scoop is incomplete.
    player.waitFor([this] { return cook.patienceY() > 120.6; }, "the last half second", 150s);
    cook.tap("mcDozator.bt_0");
    EXPECT_TRUE(cook["mcDozator.mc_0"].visible());
    player.until("popEndDay.bt_exit");
    player.wait(1s);
    EXPECT_FALSE(cook["mcDozator.mc_0"].visible());
    EXPECT_GT(cook["mcPahar_0.mcCrema_0.mcMask"].y(), 15) << "the scoop stays unfinished";
}

TEST_F(Icecream, TheBinAndAReplaceLeaveNothingOfTheOldCup) {
    fillAndServe(cook, kWaffleBowl, {kStrawberry, kMint});
    cook.put({kCherries, kRedSauce}, "mcReteta");
    fillAndServe(cook, kGlass, {kStrawberry});
    cook.answer("popReplaceFood", false);
    // After the refusal the new glass is back in the holder it came from, so it is binned from
    // there and not from the serving spot.
    cook.drag("mcPahar_0", "mcGunoi");

    // The glass is left without scoops on purpose: any scoop or topping still to be seen on the
    // serving spot would have come from the old bowl.
    fillAndServe(cook, kGlass, {});
    cook.answer("popReplaceFood", true);
    EXPECT_FALSE(cook["mcReteta.mcCrema_0"].visible());
    EXPECT_FALSE(cook["mcReteta.mc_0"].visible());
    cook.drag("mcReteta", "mcGunoi");
    EXPECT_FALSE(cook["btDone"].visible());
    EXPECT_TRUE(cook.item(kGlass).visible());

    fillAndServe(cook, kWaffleBowl, {kChocolate});
    cook.put(kRedSauce, "mcReteta");
    cook.serve();
    EXPECT_THAT(vars()._arrElemPuse, ElementsAre(kWaffleBowl, kChocolate, kRedSauce));
    EXPECT_EQ(vars()._arrPozElem.at(12).y, -22);
}

TEST_F(Icecream, AToppingOnTheEmptySpotMakesTheFingerShowTheCupItsWayTwice) {
    const Clip& finger = cook["mcDeget"];
    cook.put(kCherries, "mcReteta");
    // 800 is where the finger rests when it has nothing to show; the test expects it there again
    // after the second pass.
    EXPECT_EQ(finger.x(), 800) << "there is no cup to show";

    cook.put(kGlass, "mcLoc_2");
    cook.put(kCherries, "mcReteta");
    // One pass takes about two seconds: the finger starts near the holder with the cup, is at the
    // serving spot after 1.9 seconds, and 130 milliseconds later is back at the start or, after
    // the second pass, at rest.
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_NEAR(finger.x(), cook["mcPahar_2"].x(), 40);
        player.wait(1900ms);
        EXPECT_NEAR(finger.x(), cook["mcReteta"].x(), 5);
        player.wait(130ms);
    }
    EXPECT_EQ(finger.x(), 800);
    // The refused cherries are back on the shelf and can still be picked up.
    EXPECT_TRUE(cook.item(kCherries).takesInput());
}

}  // namespace
}  // namespace zest
