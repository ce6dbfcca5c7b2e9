#pragma once

#include "game/rules/orders/OrderDraw.h"

namespace zest::pizza {

/// The last of them, basil, has no price and is always at hand.
inline constexpr ItemGroup kToppings{1, 17};
inline constexpr int kMostOrdered = 6;

/// Three to six toppings.
void drawOrder(OrderDraw& draw);

}  // namespace zest::pizza
