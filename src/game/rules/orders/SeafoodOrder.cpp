/*
 * Draws a main, a garnish, extras and sauces.
 */
#include "game/rules/orders/SeafoodOrder.h"

namespace zest::seafood {

void drawOrder(OrderDraw& draw) {
    draw.take(draw.pool(kMains));
    draw.take(draw.pool(kGarnishes));
    draw.takeSome(draw.pool(kExtras, 2), 2, 4, 3);
    // Two locked extras still leave room for one locked sauce.
    draw.takeSome(draw.pool(kSauces, 3), 1, 2, 1);
}

}  // namespace zest::seafood
