/*
 * Checks the random coffee and lemonade orders through a batch drawn for one kind of customer. The
 * batch gives the share of orders with an item from a range, the codes that occur at all, and how
 * many items of a range an order can hold. `ElementsAre` on such a list also fails on anything
 * extra.
 */
#include <gmock/gmock.h>

#include "game/rules/orders/CoffeeOrder.h"
#include "game/rules/orders/LemonadeOrder.h"
#include "support/Orders.h"

namespace zest {
namespace {

using testing::Each;
using testing::ElementsAre;

// Cakes alone and both together make 0.5 + 0.25 = 0.75 with a base; coffees alone and both make
// 0.25 + 0.25 = 0.5 with a cup.
TEST(CoffeeOrder, IsAQuarterCoffeesHalfCakesAndAQuarterBoth) {
    const Orders orders(Station::Coffee, coffee::drawOrder, Customer::OwnsEverything);
    EXPECT_NEAR(orders.shareWith(coffee::kBases), 0.75, 0.03);
    EXPECT_NEAR(orders.shareWith(coffee::kCups), 0.5, 0.03);
    EXPECT_THAT(orders.counts({1, 9}), ElementsAre(0, 3));
    EXPECT_THAT(orders.counts({10, 22}), ElementsAre(0, 3, 4, 5));
}

TEST(CoffeeOrder, AsksForALockedDecorationOnlyWhileAMilkIsLocked) {
    EXPECT_THAT(Orders(Station::Coffee, coffee::drawOrder, Customer::NewPlayer).codes(),
                ElementsAre(1, 4, 5, 7, 8, 9, 10, 11, 13, 14, 15, 17, 20, 21));
    EXPECT_THAT(Orders(Station::Coffee, coffee::drawOrder, Customer::Tutorial).all,
                Each(ElementsAre(1, 4, 7, 10, 13, 20, 21)));

    // Codes start at 1 and the list at 0, hence the shift. With just these four locked, the milks
    // are owned, so no locked decoration gets in.
    std::vector<bool> owned(22, true);
    for (const ItemCode locked : {17, 18, 19, 22}) owned[locked - 1] = false;
    const std::set<ItemCode> codes = Orders(owned, coffee::drawOrder).codes();
    EXPECT_THAT(coffee::kDecorations.within({codes.begin(), codes.end()}), ElementsAre(20, 21));
}

TEST(LemonadeOrder, AsksForOwnedItemsOnlyAndForFourExtrasInTheTutorial) {
    const Orders orders(Station::Lemonade, lemonade::drawOrder, Customer::NewPlayer);
    EXPECT_THAT(orders.codes(), ElementsAre(1, 4, 5, 7, 12, 13, 16, 17));
    EXPECT_THAT(orders.counts(lemonade::kExtras), ElementsAre(1, 2, 3));
    EXPECT_THAT(Orders(Station::Lemonade, lemonade::drawOrder, Customer::Tutorial).counts(lemonade::kExtras),
                ElementsAre(4));
}

}  // namespace
}  // namespace zest
