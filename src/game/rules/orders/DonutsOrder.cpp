#include "game/rules/orders/DonutsOrder.h"

namespace zest::donuts {

void drawOrder(OrderDraw& draw) {
    // One order in four may ask for a locked drink, but only if nothing else in its pools is locked.
    const bool lockedDrink = draw.between(0, 2) == 2;
    draw.takeSome(draw.pool(kToppings, 2), 2, kMostToppings, kMostToppings);
    draw.takeSome(draw.pool(kSauces, 3), 1, 2, 1);
    draw.takeSome(draw.pool(kDrinks, lockedDrink ? 1 : 0), 0, 1, 1);
}

}  // namespace zest::donuts
