/*
 * Checks the random orders for pizzas and for waffles and pancakes, which share one drawing
 * function. The tutorial, a new player and an owner of everything are compared, since what is
 * locked changes both the codes that occur and the number of toppings or sauces.
 */
#include <gmock/gmock.h>

#include "game/rules/orders/BatterOrder.h"
#include "game/rules/orders/PizzaOrder.h"
#include "support/Orders.h"

namespace zest {
namespace {

using testing::ElementsAre;

// Codes 7 and 8 are what a new player's orders add to the tutorial's: the first two locked
// toppings. An order then has three to six toppings instead of exactly four.
TEST(PizzaOrder, AsksForTheFreeToppingAndOutsideTheTutorialForTheFirstTwoLockedOnes) {
    const Orders tutorial(Station::Pizza, pizza::drawOrder, Customer::Tutorial);
    EXPECT_THAT(tutorial.codes(), ElementsAre(1, 2, 3, 4, 5, 6, 10, 17));
    EXPECT_THAT(tutorial.counts(pizza::kToppings), ElementsAre(4));

    const Orders orders(Station::Pizza, pizza::drawOrder, Customer::NewPlayer);
    EXPECT_THAT(orders.codes(), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 10, 17));
    EXPECT_THAT(orders.counts(pizza::kToppings), ElementsAre(3, 4, 5, 6));
}

TEST(BatterOrder, AlwaysAsksForASauceExceptInTheTutorialEvenIfItIsLocked) {
    const Orders tutorial(Station::Waffle, batter::drawOrder, Customer::Tutorial);
    EXPECT_THAT(tutorial.codes(), ElementsAre(1, 2, 3, 4, 5, 6, 10));
    EXPECT_THAT(tutorial.counts(batter::kToppings), ElementsAre(4));

    const Orders early(Station::Waffle, batter::drawOrder, Customer::NewPlayer);
    EXPECT_THAT(early.codes(), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 10, 13));
    // A count of 0 would appear in this list, so every order has its one sauce although the new
    // player owns none.
    EXPECT_THAT(early.counts(batter::kSauces), ElementsAre(1));

    const Orders late(Station::Pancake, batter::drawOrder, Customer::OwnsEverything);
    EXPECT_THAT(late.counts(batter::kToppings), ElementsAre(2, 3, 4));
    EXPECT_THAT(late.counts(batter::kSauces), ElementsAre(1, 2));
}

}  // namespace
}  // namespace zest
