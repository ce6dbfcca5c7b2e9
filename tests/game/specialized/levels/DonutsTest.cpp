/*
 * Plays the donut station: dough goes into the fryer (`mcDrop`), is cooked to a chosen doneness,
 * stopped, carried to the plate (`mcReteta`) and decorated, while drinks are poured separately.
 * The helpers build on each other in that order, and `makeOrder` joins them for the shared
 * `EveryStation` suite. The fixture tests check when the donut and the dough can be moved, what
 * pausing, binning and running out of time do to the fryer, and how much of the toppings remains
 * in view. The tutorial has a fixture of its own because it starts the level in another way.
 */
#include "game/rules/orders/DonutsOrder.h"
#include "support/Sight.h"
#include "support/StationTest.h"

namespace zest {
namespace {

using namespace donuts;
using testing::ElementsAre;

constexpr ItemCode kGummyBears = 1, kChocolate = 3, kStrawberries = 4, kMarshmallows = 5, kPeanuts = 7,
                   kHearts = 8, kBlueberries = 9, kChocolateDip = 10, kVanillaDrizzle = 11, kPinkIcing = 12,
                   kCocoa = 14;
constexpr int kStopLook = 1, kResumeLook = 2;  // of the fryer's button

// Leaves the donut in the fryer with the heat stopped, so the caller still has to drag `mcDrop`
// somewhere. The stop is needed because a donut cannot be picked up while it is frying.
void fry(Cook& cook, Doneness doneness = Doneness::Gatit) {
    cook.drag("mcDragGogoasa", "mcDrop");
    cook.cookTo(doneness);
    cook.tap("btStop");
}

/// Adds all that the ticket asks for.
void decorate(Cook& cook) {
    // The decorations need a donut on the plate, as toppings dropped on an empty one stay on the
    // shelf. The drinks do not depend on the plate and have a pouring step of their own.
    cook.put(kDecorations.within(cook.order()), "mcReteta");
    for (const ItemCode drink : kDrinks.within(cook.order())) cook.pourDrink(drink);
}

void plateDonut(Cook& cook) {
    fry(cook);
    cook.drag("mcDrop", "mcReteta");
}

void makeOrder(Cook& cook) {
    plateDonut(cook);
    decorate(cook);
}

/// The two donuts that hid a topping most before each one had places of its own: a drink, then four toppings
/// and two sauces.
const std::vector<ItemCodes> crowded = {
    {kCocoa, kMarshmallows, kChocolate, kStrawberries, kHearts, kChocolateDip, kPinkIcing},
    {kMarshmallows, kPeanuts, kStrawberries, kBlueberries, kVanillaDrizzle, kPinkIcing},
};

INSTANTIATE_TEST_SUITE_P(Donuts, EveryStation,
                         testing::Values(Recipe{Station::Donuts, 40, makeOrder,
                                                allOf({kDecorations.codes(), {kDrinks.first}}), 0.25,
                                                crowded}));

class Donuts : public StationTest {
protected:
    void SetUp() override { startAt(Station::Donuts, ownAllItems); }
};

TEST_F(Donuts, ADonutComesOutOfAStoppedFryerOnlyAndToppingsWaitForIt) {
    // There is no donut yet, so this drop must do nothing. The served list shows it: the
    // strawberries stand second, behind the icing, where the later drop put them.
    cook.put(kStrawberries, "mcReteta");
    cook.drag("mcDragGogoasa", "mcDrop");
    EXPECT_FALSE(player.pointOn(cook["mcDrop"]));

    cook.cookTo(Doneness::Gatit);
    cook.tap("btStop");
    player.wait(10s);
    cook.drag("mcDrop", "mcReteta");
    cook.put({kPinkIcing, kStrawberries, kGummyBears}, "mcReteta");
    cook.pourDrink(kCocoa);
    cook.serve();

    // Decorations are served in the order in which they were placed, 12, 4, 1, and not sorted by
    // code; the drink follows them.
    EXPECT_THAT(vars()._arrElemPuse, ElementsAre(kPinkIcing, kStrawberries, kGummyBears, kCocoa));
    EXPECT_EQ(vars()._frameCoca, 4);
    EXPECT_THAT(vars()._arrValueElem, ElementsAre(0, 0, 0, 0, 0, 1, 1, 0, 0, 1, 0, 0, 1));
    // Index 6 belongs to the strawberries and holds their item code, 4. Index 12, the last one,
    // belongs to the drink and holds the number that `kDrinks` gives it.
    EXPECT_EQ(vars()._arrFrameElem.at(6), kStrawberries);
    EXPECT_EQ(vars()._arrFrameElem.at(12), kDrinks.numberOf(kCocoa));
}

TEST_F(Donuts, TheBinBringsTheDoughBackOnlyWithTheDonut) {
    fry(cook, Doneness::Crud);
    // The plate is empty at this point, so binning it must not hand out new dough while the raw
    // donut is still in the fryer. Only binning `mcDrop` does that, and the next `fry` depends on
    // it.
    cook.drag("mcReteta", "mcGunoi");
    EXPECT_FALSE(cook["mcDragGogoasa"].visible()) << "the donut is still in the fryer";
    cook.drag("mcDrop", "mcGunoi");

    fry(cook);
    cook.drag("mcDrop", "mcReteta");
    cook.put(kStrawberries, "mcReteta");
    cook.pourDrink(kCocoa);
    EXPECT_FALSE(cook["mcDragGogoasa"].visible());
    cook.drag("mcReteta", "mcGunoi");
    EXPECT_TRUE(cook["mcDragGogoasa"].visible());
    EXPECT_TRUE(cook.item(kStrawberries).takesInput());

    cook.serve();  // Done has stayed, and so has the drink
    EXPECT_THAT(vars()._arrElemPuse, ElementsAre(kCocoa));
}

TEST_F(Donuts, APauseInMidCarryPutsTheDonutBackAndItCanFryOnUntilItBurns) {
    fry(cook);
    // The interrupted donut returns to the fryer fully opaque and the plate stays empty. It is
    // still a stopped donut, so one tap on `btStop` resumes the frying.
    cook.pauseInMidCarry(cook["mcDrop"], "mcReteta");
    EXPECT_EQ(cook["mcDrop"].alpha(), 1);
    EXPECT_FALSE(cook["mcGogoasa"].visible());

    cook.tap("btStop");
    cook.cookTo(Doneness::Ars);
    cook.tap("btStop");
    cook.drag("mcDrop", "mcReteta");
    decorate(cook);
    cook.serve();
    // A burnt donut with all the right decorations earns 35 instead of the full 40.
    EXPECT_EQ(vars()._nrCoins, 35);
}

// Each topping keeps its places on the ring whatever else the donut has, and the sauces lie under them all,
// so no donut hides a topping more than the one with everything on it does.
TEST_F(Donuts, HalfOfEveryToppingShowsOnTheDonutWithEverythingAndSoOnAnyOrderedOne) {
    const auto expectEachToppingShows = [this](const Clip& donut) {
        // Stricter than the 0.25 given to the recipe above, because this limit is applied to
        // toppings alone; the sauces lie beneath them and are skipped by the `kToppings` test.
        constexpr double kLeastShown = 0.5;
        for (Clip* part : shownParts(donut)) {
            if (!kToppings.contains(part->frame())) continue;
            EXPECT_GE(seenShare(player, donut, *part), kLeastShown)
                << part->path() << " showing " << part->frame();
        }
    };
    plateDonut(cook);
    cook.put(kDecorations.codes(), "mcReteta");
    expectEachToppingShows(cook["mcReteta"]);
    // The share popup draws the donut again in a clip of its own, so the same check is repeated
    // there after serving.
    cook.serve();
    player.tap("popEndDay.bt_share");
    expectEachToppingShows(player.clip("popUpShare.mcReteta"));
}

// Not derived from `Donuts`, whose `SetUp` would already have started an ordinary level with all
// items owned.
class DonutTutorial : public StationTest {};

TEST_F(DonutTutorial, StopShowsResumeButLeadsOnlyToTheTakeOut) {
    startTutorialAt(Station::Donuts);
    cook.followArrowOnce();  // the dough into the fryer
    cook.followArrowOnce();  // stop
    EXPECT_EQ(cook["btStop"].frame(), kResumeLook);
    const double stoppedAt = cook.barX();

    // The button has the resume look, but in the tutorial a tap on it must not restart the fryer:
    // the bar stays where it stopped, and the look changes back only after the donut has been
    // taken out.
    cook.tap("btStop");
    player.wait(2s);
    EXPECT_EQ(cook.barX(), stoppedAt) << "the fryer has been started again";
    EXPECT_EQ(cook["btStop"].frame(), kResumeLook);

    cook.followArrowOnce();  // the donut onto the plate
    EXPECT_EQ(cook["btStop"].frame(), kStopLook);
}

TEST_F(Donuts, TheFryerGoesOffWhenTheCustomerLeaves) {
    // Leaves just enough patience to start a donut, so the customer goes while it is frying. The
    // ten seconds after that would give a fryer left on time to move its bar or smoke.
    player.wait(146s);
    cook.drag("mcDragGogoasa", "mcDrop");
    player.until("popEndDay.bt_exit");
    player.wait(10s);
    EXPECT_LT(cook.barX(), 0);
    EXPECT_FALSE(cook["mcDrop.mcFum"].visible());
    EXPECT_FALSE(cook["btStop"].visible());
}

}  // namespace
}  // namespace zest
