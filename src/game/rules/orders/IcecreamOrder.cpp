/*
 * Draws a cup, its scoops, toppings and sauces, in that sequence.
 */
#include "game/rules/orders/IcecreamOrder.h"

namespace zest::icecream {
namespace {

constexpr int kTutorialScoops = 2;

void drawScoops(OrderDraw& draw) {
    const int count = draw.tutorial() ? kTutorialScoops : draw.between(1, kMostScoops);
    for (int number = 1; number <= count; ++number) {
        // Each scoop is drawn on its own from all flavours, without a pool, so flavours repeat and
        // ownership plays no part. The tutorial gives codes 14 and 15.
        draw.add(draw.tutorial() ? kScoops.codeOf(number) : draw.between(kScoops.first, kScoops.last));
    }
}

}  // namespace

void drawOrder(OrderDraw& draw) {
    draw.take(draw.pool(kCups));
    drawScoops(draw);
    draw.takeSome(draw.pool(kToppings, 2), 2, kMostToppings, 2);
    draw.takeSome(draw.pool(kSauces, 3), 1, 2, 1);
}

}  // namespace zest::icecream
