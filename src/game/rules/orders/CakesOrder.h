#pragma once

#include "game/rules/orders/OrderDraw.h"

namespace zest::cakes {

inline constexpr ItemGroup kBases{1, 3};
inline constexpr ItemGroup kCreams{4, 6};
inline constexpr ItemGroup kToppings{7, 15};
inline constexpr ItemGroup kSauces{16, 18};
/// All that goes on a base.
inline constexpr ItemGroup kDecorations{kCreams.first, kSauces.last};

/// A base, a cream, a sauce and one to three toppings, all of them owned.
void drawOrder(OrderDraw& draw);

}  // namespace zest::cakes
