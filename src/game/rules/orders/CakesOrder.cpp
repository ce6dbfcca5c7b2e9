/*
 * Draws a cake from owned items.
 */
#include "game/rules/orders/CakesOrder.h"

namespace zest::cakes {

void drawOrder(OrderDraw& draw) {
    // Sauces are ordered before toppings, although their codes are higher.
    for (const ItemGroup group : {kBases, kCreams, kSauces}) draw.take(draw.pool(group));
    draw.takeSome(draw.pool(kToppings), 1, 3, 2);
}

}  // namespace zest::cakes
