/*
 * Runs the same checks at whichever station a `Recipe` describes, so a station's own test file
 * supplies just the data and a function that makes the dish. The tests start a level, make and
 * serve a dish, then compare the result with the order, the pay, the saved game or the postcard.
 * `describe` and `dishesOn` let them examine dishes without knowing how a station builds them, and
 * `expectEachPartShowsOf` does the visibility check for both the fullest and the ordered dishes.
 * Tests that play several rounds call `player.quit` before the next `startAt`.
 */
#include <filesystem>
#include <sstream>

#include "support/Sight.h"
#include "support/StationTest.h"

namespace zest {
namespace {

using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

// The order of the parts is ignored because stations differ in how they list them: some sort by
// code, others keep the order of placing. Duplicates still count, so an order with two equal
// scoops needs two.
void expectPerfect(const VarClass& vars, int fullPay) {
    EXPECT_THAT(vars._arrElemPuse, UnorderedElementsAreArray(vars._arrReteta));
    EXPECT_EQ(vars._gresit, 0);
    EXPECT_EQ(vars._nrCoins, fullPay);
    EXPECT_EQ(vars._valXP, 6);
}

/// The name, frame and place of every part that shows on a dish.
std::string describe(const Clip& dish) {
    std::ostringstream words;
    for (const auto& part : dish.children()) {
        const bool isPart = part->name().starts_with("mc") && part->name() != "mcPaleta";  // the pizza's peel
        if (!isPart || !part->visible() || part->alpha() == 0) continue;
        words << part->name() << ':' << part->frame() << " at " << part->x() << ',' << part->y() << " ("
              << describe(*part) << ") ";
    }
    return words.str();
}

/// The dishes that a level or a postcard shows.
std::vector<const Clip*> dishesOn(const Clip& holder) {
    std::vector<const Clip*> dishes;
    for (const char* name : {"mcFarfurie", "mcPrep1", "mcPrep2", "mcReteta"}) {
        // Stations use different names for their dishes, so a name that is not found is passed
        // over. The list can end up empty, which callers have to allow for.
        if (const Clip* dish = holder.find(name)) dishes.push_back(dish);
    }
    return dishes;
}

TEST_P(EveryStation, TheTutorialArrowLeadsToAPerfectDish) {
    const Station station = GetParam().station;
    startTutorialAt(station);
    player.wait(200s);  // this customer never leaves
    // Time passes without any move being made, so nothing can be ready to serve yet.
    EXPECT_FALSE(cook["btDone"].visible());

    cook.followArrow();
    cook.serve();

    expectPerfect(vars(), GetParam().fullPay);
    EXPECT_EQ(saved().firstStatie.get(indexOf(station)), SavedGame::kTutorialDone);
}

TEST_P(EveryStation, EveryOrderCanBeMadeForFullPay) {
    constexpr int kOrders = 8;
    for (int round = 0; round < kOrders; ++round) {
        // Rounds 0, 2, 4 and 6 play with the unedited save and rounds 1, 3, 5 and 7 with
        // everything owned, so orders are drawn under both conditions.
        const bool ownsAll = round % 2 == 1;
        startAt(GetParam().station, ownsAll ? ownAllItems : SaveEdit{});
        SCOPED_TRACE("order " + testing::PrintToString(cook.order()));

        GetParam().make(cook);
        cook.serve();

        expectPerfect(vars(), GetParam().fullPay);
        player.quit();
        // What this round has unlocked must be locked again for the next.
        for (const auto& file : std::filesystem::directory_iterator(folder.path())) remove_all(file);
    }
}

}  // namespace

/// Makes the dish, whatever this customer wanted, and serves it to them; each part of it must show at least
/// `leastShown` of itself at the level and on the postcard, which keeps it under its greeting.
void EveryStation::expectEachPartShowsOf(const ItemCodes& dish, double leastShown) {
    startAt(GetParam().station, ownAllItems);
    // The recipes' `make` functions build whatever the order asks for, so the order is swapped for
    // the wanted dish while it is made. It is put back before `serve`, so that the customer is
    // served against their own order again.
    const ItemCodes ordered = std::exchange(vars()._arrReteta, dish);
    GetParam().make(cook);
    vars()._arrReteta = ordered;
    for (const Clip* plate : dishesOn(cook.scene())) expectEachPartShows(player, *plate, leastShown);
    cook.serve();

    player.tap("popEndDay.bt_share");
    const Clip& postcard = player.clip("popUpShare");
    const double greetingBottom = postcard["mcGreeting"].stageBounds().bottom();
    for (const Clip* plate : dishesOn(postcard)) {
        expectEachPartShows(player, *plate, leastShown);
        // Stage y grows downwards, so a dish whose top has the larger value lies below the
        // greeting.
        EXPECT_GT(topOf(player, *plate), greetingBottom) << plate->path();
    }
    player.quit();
}

namespace {

TEST_P(EveryStation, NoPartOfTheFullestDishIsHiddenAndThePostcardKeepsItUnderTheGreeting) {
    expectEachPartShowsOf(GetParam().fullest, GetParam().leastShown);
}

TEST_P(EveryStation, EachPartOfTheDishesThatCustomersAskForShowsWell) {
    // Without this an empty list would let the loop below run zero times and the test pass without
    // checking anything.
    ASSERT_FALSE(GetParam().ordered.empty()) << "each station names the ordered dishes that hide most";
    for (const ItemCodes& dish : GetParam().ordered) {
        SCOPED_TRACE("dish " + testing::PrintToString(dish));
        expectEachPartShowsOf(dish, GetParam().leastOrderedShown);
    }
}

TEST_P(EveryStation, ThePostcardShowsTheServedDishAndItsCustomer) {
    constexpr int kOrders = 4;
    for (int round = 0; round < kOrders; ++round) {
        // Rounds 0 and 1 use the unedited save, rounds 2 and 3 one with all items owned.
        startAt(GetParam().station, round < kOrders / 2 ? SaveEdit{} : ownAllItems);
        GetParam().make(cook);
        cook.serve();
        player.tap("popEndDay.bt_share");

        const Clip& postcard = player.clip("popUpShare");
        EXPECT_EQ(postcard["mcClient"].frame(), vars()._client);
        const std::vector<const Clip*> dishes = dishesOn(postcard);
        // The level's scene can still be read behind the postcard, so each dish is compared with
        // the clip of the same name there.
        for (const Clip* dish : dishes) EXPECT_EQ(describe(*dish), describe(cook[dish->name()]));
        EXPECT_FALSE(dishes.empty());
        // `describe` leaves out the frame of the dish itself, so it is compared here for stations
        // that have an `mcReteta`.
        if (const Clip* base = postcard.find("mcReteta")) {
            EXPECT_EQ(base->frame(), cook["mcReteta"].frame());
        }
        player.quit();
    }
}

TEST_P(EveryStation, ATapOnAShelfItemPlacesNothingAndTheCustomerLeavesInTheEnd) {
    startAt(GetParam().station, ownAllItems);
    for (ItemCode code = 1; code <= itemCount(GetParam().station); ++code) {
        // A tap is not a drag, so the item must stay on its shelf, still within reach, and no dish
        // may come into being.
        player.tap(cook.item(code));
        EXPECT_TRUE(player.pointOn(cook.item(code))) << "item " << code;
        EXPECT_FALSE(cook["btDone"].visible()) << "item " << code;
    }

    vars()._nrCoins = 30;  // the customer before has paid
    press("popEndDay.bt_exit", 151s);
    // The customer leaves unserved, so the 30 coins left over from the one before must not be paid
    // into the saved score a second time.
    EXPECT_EQ(saved().punctaj.get(), kRichPlayer);
    EXPECT_THAT(vars()._arrElemPuse, IsEmpty());
}

}  // namespace
}  // namespace zest
