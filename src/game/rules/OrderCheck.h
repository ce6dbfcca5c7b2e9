#pragma once

#include <optional>
#include <span>
#include <vector>

#include "game/rules/Stations.h"

namespace zest {

/// How many of a dish's items are shown, and can count as unwanted.
inline constexpr int kShownDishItems = 16;

/// A served dish set against its order. Each item that is missing or unwanted is one mistake.
struct OrderCheck {
    /// For each ordered item: its place in the dish, if it was served.
    std::vector<std::optional<int>> found;
    /// The places of the shown dish items that nobody ordered.
    std::vector<int> unwanted;
};

/// Each ordered item takes the first equal item of the dish that is still free.
OrderCheck checkOrder(std::span<const ItemCode> order, std::span<const ItemCode> dish);

}  // namespace zest
