#pragma once

#include <vector>

#include "game/rules/Lists.h"
#include "game/rules/Stations.h"

namespace zest {

/// An order, a served dish, or a pool to draw an order from.
using ItemCodes = std::vector<ItemCode>;

/// A station's items of one kind, such as its sauces, whose codes follow one another.
struct ItemGroup {
    ItemCode first;
    ItemCode last;

    constexpr bool contains(ItemCode code) const { return code >= first && code <= last; }
    constexpr int size() const { return last - first + 1; }
    /// An item's number within the group, from 1, and back.
    constexpr int numberOf(ItemCode code) const { return code - first + 1; }
    constexpr ItemCode codeOf(int number) const { return first + number - 1; }
    /// Its place within the group, from 0.
    constexpr int indexOf(ItemCode code) const { return code - first; }

    ItemCodes codes() const {
        ItemCodes all;
        for (ItemCode code = first; code <= last; ++code) all.push_back(code);
        return all;
    }

    /// Those of `items` that belong to the group, in their order.
    ItemCodes within(ItemCodes items) const {
        std::erase_if(items, [this](ItemCode code) { return !contains(code); });
        return items;
    }
};

}  // namespace zest
