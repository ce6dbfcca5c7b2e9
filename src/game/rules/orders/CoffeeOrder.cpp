/*
 * Draws a coffee, a cake or both, or a fixed order in the tutorial.
 */
#include "game/rules/orders/CoffeeOrder.h"

#include <algorithm>

namespace zest::coffee {
namespace {

enum Wish { CoffeeOnly, CakeOnly, Both };

constexpr ItemCode kTutorialOrder[] = {1, 4, 7, 10, 13, 20, 21};

}  // namespace

void drawOrder(OrderDraw& draw) {
    if (draw.tutorial()) {
        for (const ItemCode code : kTutorialOrder) draw.add(code);
        return;
    }

    // The draw includes both ends, so the values of Wish must stay consecutive, with CoffeeOnly
    // first and Both last.
    const int wish = draw.between(CoffeeOnly, Both);
    // A locked decoration is offered only alongside a locked milk.
    const ItemCodes milks = draw.pool(kMilks, 1);
    // The limit is 2 because the locked milk already counts as one, which leaves room for one
    // locked decoration.
    const ItemCodes decorations = draw.pool(kDecorations, draw.lockedJoined() == 1 ? 2 : 0);

    if (wish != CakeOnly) {
        draw.take(draw.pool(kCups));
        draw.take(draw.pool(kKinds));
        draw.take(milks);
    }
    if (wish != CoffeeOnly) {
        draw.take(draw.pool(kBases));
        draw.take(draw.pool(kCreams));
        // The upper bound follows the pool, so two available decorations give one or two.
        draw.take(decorations, draw.between(1, std::min(3, static_cast<int>(decorations.size()))));
    }
}

}  // namespace zest::coffee
