#pragma once

#include "game/rules/orders/OrderDraw.h"

namespace zest::icecream {

inline constexpr ItemGroup kCups{1, 3};
inline constexpr ItemGroup kToppings{4, 9};
inline constexpr ItemGroup kSauces{10, 13};
/// All that goes on the served cup.
inline constexpr ItemGroup kDecorations{kToppings.first, kSauces.last};
/// One for each flavour. They come from the machine, and have no place on the shelf.
inline constexpr ItemGroup kScoops{14, 16};
inline constexpr int kMostScoops = 3;
inline constexpr int kMostToppings = 4;

/// An owned cup, one to three scoops whose flavours may repeat, two to four toppings and one or two sauces.
void drawOrder(OrderDraw& draw);

}  // namespace zest::icecream
