#pragma once

#include "game/rules/orders/OrderDraw.h"

namespace zest::coffee {

inline constexpr ItemGroup kCups{1, 3};
inline constexpr ItemGroup kKinds{4, 6};
inline constexpr ItemGroup kMilks{7, 9};
/// The one milk that is poured; the others are simply put on.
inline constexpr ItemCode kPouredMilk = 7;
inline constexpr ItemGroup kBases{10, 12};
inline constexpr ItemGroup kCreams{13, 16};
inline constexpr ItemGroup kDecorations{17, 22};

/// A coffee (cup, kind, milk), a cake (base, cream, one to three decorations), or both in that order.
void drawOrder(OrderDraw& draw);

}  // namespace zest::coffee
