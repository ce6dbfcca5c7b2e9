/*
 * Pairs ordered items with dish items one to one, so that duplicates count separately.
 */
#include "game/rules/OrderCheck.h"

#include <algorithm>
#include <numeric>

namespace zest {

OrderCheck checkOrder(std::span<const ItemCode> order, std::span<const ItemCode> dish) {
    OrderCheck check;
    std::vector<int>& free = check.unwanted;
    free.resize(dish.size());
    std::iota(free.begin(), free.end(), 0);

    for (const ItemCode ordered : order) {
        // Order {2, 2, 5} against dish {2, 7, 2} finds places 0, 2 and none, and leaves place 1
        // unwanted.
        const auto match = std::ranges::find(free, ordered, [dish](int place) { return dish[place]; });
        if (match == free.end()) {
            check.found.emplace_back();
        } else {
            check.found.emplace_back(*match);
            free.erase(match);
        }
    }
    // Trimmed last, so that items beyond the shown ones can still fulfil the order.
    std::erase_if(free, [](int place) { return place >= kShownDishItems; });
    return check;
}

}  // namespace zest
