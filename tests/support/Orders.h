#pragma once

#include <set>

#include "game/rules/Prices.h"
#include "game/rules/orders/OrderDraw.h"

namespace zest {

enum class Customer { Tutorial, NewPlayer, OwnsEverything };

/// Many orders of one station, to ask what they can hold.
struct Orders {
    Orders(Station station, void (*rule)(OrderDraw&), Customer customer) {
        std::vector<bool> owned;
        for (const PriceMarker price : firstItemPrices(station)) {
            owned.push_back(price.owned() || customer == Customer::OwnsEverything);
        }
        owned.push_back(true);  // a free item may follow the priced ones

        SeededRandom random(1);
        for (int count = 0; count < 2000; ++count) {
            OrderDraw draw(owned, customer == Customer::Tutorial, random);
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

    /// How many items of a group they ask for.
    std::set<int> counts(ItemGroup group) const {
        std::set<int> seen;
        for (const ItemCodes& order : all) seen.insert(static_cast<int>(group.within(order).size()));
        return seen;
    }

    std::vector<ItemCodes> all;
};

}  // namespace zest
