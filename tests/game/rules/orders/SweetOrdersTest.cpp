/*
 * Checks the random orders for donuts, cakes and ice cream. Each test draws a batch for a customer
 * and compares the codes and counts found in it with complete lists, so both an item that never
 * comes up and one that should not come up make it fail. The stations differ in how many locked
 * items they let in.
 */
#include <gmock/gmock.h>

#include "game/rules/orders/CakesOrder.h"
#include "game/rules/orders/DonutsOrder.h"
#include "game/rules/orders/IcecreamOrder.h"
#include "support/Orders.h"

namespace zest {
namespace {

using testing::_;
using testing::AnyOf;
using testing::Each;
using testing::ElementsAre;

TEST(DonutsOrder, LetsInTwoLockedToppingsAndOneLockedSauce) {
    const Orders orders(Station::Donuts, donuts::drawOrder, Customer::NewPlayer);
    EXPECT_THAT(orders.codes(), ElementsAre(1, 2, 3, 4, 5, 6, 7, 10, 12, 13));
    EXPECT_THAT(orders.counts(donuts::kToppings), ElementsAre(2, 3, 4));
    EXPECT_THAT(orders.counts(donuts::kSauces), ElementsAre(1, 2));
    EXPECT_THAT(orders.counts(donuts::kDrinks), ElementsAre(0, 1));

    const Orders tutorial(Station::Donuts, donuts::drawOrder, Customer::Tutorial);
    // Each tutorial order has six items and ends with 12 and 13; the first four may vary within
    // the codes listed below.
    EXPECT_THAT(tutorial.all, Each(ElementsAre(_, _, _, _, 12, 13)));
    EXPECT_THAT(tutorial.codes(), ElementsAre(2, 3, 4, 5, 7, 12, 13));
}

TEST(DonutsOrder, AsksForTheFirstLockedDrinkOnceAllElseIsOwned) {
    // Items 1 to 13 are owned, and 14 and 15 are the two locked drinks.
    std::vector<bool> owned(13, true);
    owned.resize(15, false);
    const Orders orders(owned, donuts::drawOrder);
    // It joins one pool in four, is the first of two there, and half of the orders take a drink.
    EXPECT_NEAR(orders.shareWith({14, 14}), 1.0 / 16, 0.0125);
    // Only the first locked drink can join the pool, so the second must not turn up even once.
    EXPECT_EQ(orders.shareWith({15, 15}), 0);
}

// Unlike the donuts, a cake for a new player has no locked item. In the tutorial the first three
// items are fixed and two more vary.
TEST(CakesOrder, AsksForOwnedItemsOnly) {
    const Orders orders(Station::Cakes, cakes::drawOrder, Customer::NewPlayer);
    EXPECT_THAT(orders.codes(), ElementsAre(1, 6, 8, 10, 13, 17));
    EXPECT_THAT(Orders(Station::Cakes, cakes::drawOrder, Customer::OwnsEverything).counts(cakes::kToppings),
                ElementsAre(1, 2, 3));
    EXPECT_THAT(Orders(Station::Cakes, cakes::drawOrder, Customer::Tutorial).all,
                Each(ElementsAre(1, 6, 17, _, _)));
}

// A locked cup would appear as an extra code in the first list.
TEST(IcecreamOrder, LetsInTwoLockedToppingsAndOneLockedSauceButNoLockedCup) {
    const Orders orders(Station::Icecream, icecream::drawOrder, Customer::NewPlayer);
    EXPECT_THAT(orders.codes(), ElementsAre(1, 4, 5, 6, 7, 10, 11, 13, 14, 15, 16));
    EXPECT_THAT(orders.counts(icecream::kScoops), ElementsAre(1, 2, 3));
    EXPECT_THAT(orders.counts(icecream::kToppings), ElementsAre(2, 3, 4));
    EXPECT_THAT(orders.counts(icecream::kSauces), ElementsAre(1, 2));
    // The two places that take 4 or 6 are matched separately, so the same code twice is accepted.
    EXPECT_THAT(Orders(Station::Icecream, icecream::drawOrder, Customer::Tutorial).all,
                Each(ElementsAre(1, 14, 15, AnyOf(4, 6), AnyOf(4, 6), AnyOf(10, 13))));
}

}  // namespace
}  // namespace zest
