/*
 * Checks the random burger and seafood orders: which items a customer may ask for by what the
 * player owns, and how many. A new player's orders may reach into the locked items, within limits
 * that also keep an order short enough for its ticket.
 */
#include <gmock/gmock.h>

#include "game/rules/orders/FoodOrder.h"
#include "game/rules/orders/SeafoodOrder.h"
#include "support/Orders.h"

namespace zest {
namespace {

using testing::ElementsAre;

TEST(FoodOrder, AsksForAtMostOneLockedItemAndNeverInTheTutorial) {
    const Orders tutorial(Station::Food, food::drawOrder, Customer::Tutorial);
    EXPECT_THAT(tutorial.codes(), ElementsAre(2, 3, 5, 7, 8, 16, 17));
    // The range spans all the food codes, so this is the length of the whole order.
    EXPECT_THAT(tutorial.counts({1, 19}), ElementsAre(6));

    const Orders orders(Station::Food, food::drawOrder, Customer::NewPlayer);
    EXPECT_THAT(orders.codes(), ElementsAre(1, 2, 3, 4, 5, 7, 8, 9, 10, 14, 16, 17, 18));
    // 1, 14 and 18 are the locked items a new player can be asked for. The list of codes above
    // cannot show two of them in one order, so each order is looked at by itself.
    for (const ItemCodes& order : orders.all) {
        EXPECT_LE(
            std::ranges::count_if(order, [](int code) { return code == 1 || code == 14 || code == 18; }), 1);
    }
}

TEST(FoodOrder, PairsEachBunWithItsPattyAndHoldsFourToTenItems) {
    const Orders orders(Station::Food, food::drawOrder, Customer::OwnsEverything);
    EXPECT_THAT(orders.counts({1, 19}), ElementsAre(4, 5, 6, 7, 8, 9, 10));
    for (const ItemCodes& order : orders.all) {
        // The patty's code is five above its bun's and follows it directly. An order without a bun
        // starts at code 10 or later.
        EXPECT_TRUE(food::kBuns.contains(order[0]) ? order[1] == order[0] + 5 : order[0] >= 10);
    }
}

TEST(SeafoodOrder, AsksForTheFirstLockedExtrasAndSauceButFitsTheTicket) {
    const Orders orders(Station::Seafood, seafood::drawOrder, Customer::NewPlayer);
    EXPECT_THAT(orders.codes(), ElementsAre(1, 3, 5, 8, 11, 12, 13, 15, 16, 17, 19, 20));
    EXPECT_THAT(orders.counts(seafood::kExtras), ElementsAre(2, 3, 4));
    EXPECT_THAT(orders.counts(seafood::kSauces), ElementsAre(1, 2));
}

}  // namespace
}  // namespace zest
