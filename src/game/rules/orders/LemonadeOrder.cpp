/*
 * Draws a cup, a fruit and extras, with no locked items.
 */
#include "game/rules/orders/LemonadeOrder.h"

namespace zest::lemonade {

void drawOrder(OrderDraw& draw) {
    draw.take(draw.pool(kCups));
    draw.take(draw.pool(kFruits));
    draw.takeSome(draw.pool(kExtras), 1, 3, 4);
}

}  // namespace zest::lemonade
