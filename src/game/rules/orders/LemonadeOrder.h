#pragma once

#include "game/rules/orders/OrderDraw.h"

namespace zest::lemonade {

inline constexpr ItemGroup kCups{1, 3};
inline constexpr ItemGroup kFruits{4, 9};
inline constexpr ItemGroup kExtras{10, 17};
/// The one extra that is poured.
inline constexpr ItemCode kSyrup = 17;

/// A cup, a fruit and one to three extras, four in the tutorial; owned items only.
void drawOrder(OrderDraw& draw);

}  // namespace zest::lemonade
