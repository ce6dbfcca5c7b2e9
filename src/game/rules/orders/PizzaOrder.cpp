/*
 * Draws a pizza's toppings from one pool, with at most two locked.
 */
#include "game/rules/orders/PizzaOrder.h"

namespace zest::pizza {

void drawOrder(OrderDraw& draw) {
    draw.takeSome(draw.pool(kToppings, 2), 3, kMostOrdered, 4);
}

}  // namespace zest::pizza
