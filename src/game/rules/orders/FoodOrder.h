#pragma once

#include "game/rules/orders/OrderDraw.h"

namespace zest::food {

inline const ItemCodes kToppings{1, 2, 5, 6, 7};
inline constexpr ItemGroup kBuns{3, 4};
/// All that is fried: the patty of each bun, and the dishes that take a bun's place.
inline constexpr ItemGroup kPanItems{8, 13};
inline constexpr ItemGroup kPatties{8, 9};
inline constexpr ItemCode kEgg = 13;
inline constexpr ItemGroup kSauces{14, 16};
inline constexpr ItemGroup kDrinks{17, 19};

ItemCodes toppingsOf(ItemCodes order);

/// A bun with its patty, or a pan dish; two or more toppings; one or two sauces; every other time a drink.
void drawOrder(OrderDraw& draw);

}  // namespace zest::food
