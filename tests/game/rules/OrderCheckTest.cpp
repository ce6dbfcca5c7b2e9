/*
 * Compares an order with a dish and checks the number of mistakes, which is the ordered items not
 * found plus the items nobody asked for.
 */
#include "game/rules/ItemCodes.h"
#include "game/rules/OrderCheck.h"

#include <gtest/gtest.h>

namespace zest {
namespace {

// Fills the shown part of a dish with ones, so that `last` lies just past it. There it still
// satisfies an order for it, but does not count as unwanted: both orders leave 15 spare ones.
ItemCodes sixteenOnesThen(ItemCode last) {
    ItemCodes dish(kShownDishItems, 1);
    dish.push_back(last);
    return dish;
}

TEST(OrderCheck, CountsMissingAndUnwantedItems) {
    const struct {
        ItemCodes order;
        ItemCodes dish;
        int mistakes;
    } cases[] = {
        {{3, 8, 1}, {1, 3, 8}, 0},
        {{3, 8}, {8, 3, 5}, 1},
        {{3, 8}, {3}, 1},
        {{3, 8}, {3, 5}, 2},
        {{3, 8}, {}, 2},
        {{14, 14}, {14, 14}, 0},
        {{14, 14}, {14}, 1},
        {{14}, {14, 14}, 1},
        {{1}, sixteenOnesThen(2), 15},
        {{1, 2}, sixteenOnesThen(2), 15},
    };
    for (const auto& [order, dish, mistakes] : cases) {
        const OrderCheck check = checkOrder(order, dish);
        EXPECT_EQ(
            std::count(check.found.begin(), check.found.end(), std::nullopt) + std::ssize(check.unwanted),
            mistakes)
            << testing::PrintToString(order) << " served as " << testing::PrintToString(dish);
    }
}

}  // namespace
}  // namespace zest
