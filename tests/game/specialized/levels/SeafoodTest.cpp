/*
 * Plays the seafood station, where a main is fried in the pan before it goes on the platter, while
 * garnish, extras and sauces go there directly. The recipe suite serves whole orders, and the
 * single tests cover when a dish may be served, what a replace question refers to, and whether
 * each part of a full platter can still be seen.
 */
#include "game/rules/orders/SeafoodOrder.h"
#include "support/Sight.h"
#include "support/StationTest.h"

namespace zest {
namespace {

using namespace seafood;
using testing::ElementsAre;

constexpr ItemCode kFish = 1, kCrab = 5, kRice = 7, kNoodles = 10, kLemon = 13, kCorn = 18, kSoySauce = 19;

// Leaves the main on the platter, or leaves a replace question open if another main already lies
// there.
void fry(Cook& cook, ItemCode main, Doneness doneness = Doneness::Gatit) {
    cook.put(main, "mcTigaie");
    cook.cookTo(doneness);
    cook.drag("mcDropTigaie", "mcReteta");
}

// The main always comes first in an order. The rest is put straight on the platter.
void makeOrder(Cook& cook) {
    fry(cook, cook.order().front());
    cook.put({cook.order().begin() + 1, cook.order().end()}, "mcReteta");
}

INSTANTIATE_TEST_SUITE_P(Seafood, EveryStation,
                         testing::Values(Recipe{
                             Station::Seafood,
                             30,
                             makeOrder,
                             allOf({{kCrab, kNoodles}, firstOf(kExtras, 4), firstOf(kSauces, 2)}),
                             0.1,
                             // Each extra and sauce under the neighbours that lie over it, and each main
                             // under two sauces.
                             {{1, 7, 11, 12, 13, 14, 20, 21},
                              {3, 8, 15, 16, 17, 18, 19, 20},
                              {5, 10, 12, 13, 14, 15, 19, 21},
                              {6, 9, 11, 16, 17, 18, 20, 21}}}));

class Seafood : public StationTest {
protected:
    void SetUp() override { startAt(Station::Seafood, ownAllItems); }
};

TEST_F(Seafood, OnlyAGarnishBringsDoneAndTheBinTakesItAway) {
    cook.put({kFish, kLemon, kSoySauce}, "mcReteta");
    EXPECT_FALSE(cook["mcReteta.mc_0"].visible()) << "a main comes through the pan only";
    EXPECT_FALSE(cook["btDone"].visible());
    cook.put(kRice, "mcReteta");
    EXPECT_TRUE(cook["btDone"].visible());

    cook.drag("mcReteta", "mcGunoi");
    EXPECT_FALSE(cook["btDone"].visible());

    // Put on in reverse, yet the dish lists the codes in ascending order.
    cook.put({kSoySauce, kCorn, kLemon, kNoodles}, "mcReteta");
    cook.serve();
    EXPECT_THAT(vars()._arrElemPuse, ElementsAre(kNoodles, kLemon, kCorn, kSoySauce));
    // Each 1 stands at the item's code less 9: noodles 10 at index 1, lemon 13 at 4, corn 18 at 9
    // and soy sauce 19 at 10.
    EXPECT_THAT(vars()._arrValueElem, ElementsAre(0, 1, 0, 0, 1, 0, 0, 0, 0, 1, 1, 0, 0));
}

TEST_F(Seafood, AReplaceActsOnWhatAskedForIt) {
    fry(cook, kFish, Doneness::Crud);
    cook.put(kCrab, "mcTigaie");
    // The noodles ask to replace the rice while a crab waits in the pan. The yes must change the
    // garnish alone and leave the fish on the platter.
    cook.put({kRice, kNoodles}, "mcReteta");
    cook.answer("popReplaceFood", true);
    EXPECT_EQ(cook["mcReteta.mc_0"].frame(), kFish);

    cook.cookTo(Doneness::Gatit);
    cook.drag("mcDropTigaie", "mcReteta");
    // A no leaves the crab in the pan, so it can be dragged again. The yes then swaps it for the
    // raw fish, and its own doneness comes with it.
    cook.answer("popReplaceFood", false);
    cook.drag("mcDropTigaie", "mcReteta");
    cook.answer("popReplaceFood", true);
    EXPECT_EQ(cook["mcReteta.mc_0.mc"].frame(), lookOf(Doneness::Gatit));

    cook.serve();
    EXPECT_THAT(vars()._arrElemPuse, ElementsAre(kCrab, kNoodles));
}

TEST_F(Seafood, EachItemOnAFullPlatterCanBeNamedWhateverTheMain) {
    constexpr double kNameable = 0.5;  // of an item's own pixels
    for (ItemCode main = kMains.first; main <= kMains.last; ++main) {
        SCOPED_TRACE("main " + std::to_string(main));
        // SetUp has already started the game for the first main. Later passes start it again,
        // because each pass ends with a quit.
        if (main != kMains.first) startAt(Station::Seafood, ownAllItems);
        // Moves to another garnish with each main. The remainder keeps the position between 1 and
        // the number of garnishes, so main 1 takes the second one.
        const ItemCode garnish = kGarnishes.codeOf(main % kGarnishes.size() + 1);
        fry(cook, main);
        cook.put(allOf({{garnish}, kExtras.codes(), kSauces.codes()}), "mcReteta");
        expectEachPartShows(player, cook["mcReteta"], kNameable);

        cook.serve();
        // The share popup draws the platter again, so it is held to the same limit.
        player.tap("popEndDay.bt_share");
        expectEachPartShows(player, player.clip("popUpShare.mcReteta"), kNameable);
        player.quit();
    }
}

}  // namespace
}  // namespace zest
