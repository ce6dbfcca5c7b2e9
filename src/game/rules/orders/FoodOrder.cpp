/*
 * Draws a fried item, with a bun if it is a patty, then toppings, sauces and perhaps a drink.
 */
#include "game/rules/orders/FoodOrder.h"

#include <algorithm>

namespace zest::food {
namespace {

enum LockedGroup { Toppings, Sauces, Drinks };

}  // namespace

ItemCodes toppingsOf(ItemCodes order) {
    // `order` is a copy, so the caller's list stays whole, and the toppings keep their sequence.
    std::erase_if(order, [](ItemCode code) { return std::ranges::count(kToppings, code) == 0; });
    return order;
}

void drawOrder(OrderDraw& draw) {
    // One group may offer one item that the player has still to unlock.
    const int locked = draw.between(Toppings, Drinks);
    // Only the group that was drawn gets a limit of 1; the other two get 0 and admit owned items
    // alone.
    const ItemCodes toppings = draw.pool(kToppings, locked == Toppings ? 1 : 0);
    const ItemCodes sauces = draw.pool(kSauces, locked == Sauces ? 1 : 0);
    const ItemCodes drinks = draw.pool(kDrinks, locked == Drinks ? 1 : 0);

    const ItemCode fried = draw.tutorial() ? kPatties.first : draw.pick(draw.pool(kPanItems));
    // Bun and patty share their number within their groups, so patty 9 brings bun 4. The bun goes
    // in first, and its ownership is not looked up.
    if (kPatties.contains(fried)) draw.add(kBuns.codeOf(kPatties.numberOf(fried)));
    draw.add(fried);
    draw.takeSome(toppings, 2, 5, 2);
    draw.takeSome(sauces, 1, 2, 1);
    draw.takeSome(drinks, 0, 1, 1);
}

}  // namespace zest::food
