#pragma once

#include "game/rules/orders/OrderDraw.h"

namespace zest::donuts {

inline constexpr ItemGroup kToppings{1, 9};
inline constexpr ItemGroup kSauces{10, 12};
inline constexpr ItemGroup kDrinks{13, 15};
/// All that goes on the donut.
inline constexpr ItemGroup kDecorations{kToppings.first, kSauces.last};
inline constexpr int kMostToppings = 4;

/// Two to four toppings, one or two sauces and, half of the time, a drink. The donut itself has no code.
void drawOrder(OrderDraw& draw);

}  // namespace zest::donuts
