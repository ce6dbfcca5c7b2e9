/*
 * Draws toppings, then sauces, for a batter order.
 */
#include "game/rules/orders/BatterOrder.h"

namespace zest::batter {

void drawOrder(OrderDraw& draw) {
    draw.takeSome(draw.pool(kToppings, 2), 2, kMostToppings, kMostToppings);
    // The limit counts locked toppings too, so 3 leaves room for at least one locked sauce.
    draw.takeSome(draw.pool(kSauces, 3), 1, kMostSauces, 0);
}

}  // namespace zest::batter
