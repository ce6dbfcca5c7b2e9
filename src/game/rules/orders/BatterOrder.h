#pragma once

#include "game/rules/orders/OrderDraw.h"

/// The waffle and the pancake station.
namespace zest::batter {

inline constexpr ItemGroup kToppings{1, 12};
inline constexpr ItemGroup kSauces{13, 16};
inline constexpr ItemGroup kDecorations{kToppings.first, kSauces.last};
inline constexpr int kMostToppings = 4;
inline constexpr int kMostSauces = 2;

/// Two to four toppings and one or two sauces. The tutorial does without a sauce, as none is owned at first.
void drawOrder(OrderDraw& draw);

}  // namespace zest::batter
