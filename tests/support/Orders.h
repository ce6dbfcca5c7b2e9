#pragma once

#include <algorithm>
#include <set>

#include "game/rules/Prices.h"
#include "game/rules/orders/OrderDraw.h"

namespace zest {

enum class Customer { Tutorial, NewPlayer, OwnsEverything };

inline std::vector<bool> ownedBy(Customer customer, Station station) {
    std::vector<bool> owned;
    for (const PriceMarker price : firstItemPrices(station)) {
        owned.push_back(price.owned() || customer == Customer::OwnsEverything);
    }
    owned.push_back(true);  // a free item may follow the priced ones
    return owned;
}

/// Many orders of one station, to ask what they can hold.
struct Orders {
    static constexpr int kCount = 4000;

    Orders(Station station, OrderRule rule, Customer customer)
        : Orders(ownedBy(customer, station), rule, customer == Customer::Tutorial) {}

    Orders(const std::vector<bool>& owned, OrderRule rule, bool tutorial = false) {
        SeededRandom random(1);
        for (int count = 0; count < kCount; ++count) {
            OrderDraw draw(owned, tutorial, random);
            rule(draw);
            all.push_back(draw.order());
        }
    }

    /// Every item that any of them asks for.
    std::set<ItemCode> codes() const {
        std::set<ItemCode> seen;
        for (const ItemCodes& order : all) seen.insert(order.begin(), order.end());
        return seen;
    }

    /// The share of them that ask for anything of a group.
    double shareWith(ItemGroup group) const {
        const auto asks = [group](const ItemCodes& order) { return !group.within(order).empty(); };
        return static_cast<double>(std::ranges::count_if(all, asks)) / kCount;
    }

    /// How many items of a group they ask for.
    std::set<int> counts(ItemGroup group) const {
        std::set<int> seen;
        for (const ItemCodes& order : all) seen.insert(static_cast<int>(group.within(order).size()));
        return seen;
    }

    std::vector<ItemCodes> all;
};

}  // namespace zest
