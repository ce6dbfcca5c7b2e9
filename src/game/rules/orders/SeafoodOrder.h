#pragma once

#include "game/rules/orders/OrderDraw.h"

namespace zest::seafood {

inline constexpr ItemGroup kMains{1, 6};
inline constexpr ItemGroup kGarnishes{7, 10};
inline constexpr ItemGroup kExtras{11, 18};
inline constexpr ItemGroup kSauces{19, 21};

/// A main, a garnish, two to four extras and one or two sauces.
void drawOrder(OrderDraw& draw);

}  // namespace zest::seafood
