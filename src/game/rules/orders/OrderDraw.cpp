/*
 * Gathers an order in two stages: pool() filters the candidates by ownership, and the taking
 * methods shuffle a pool and append from it to the order.
 */
#include "game/rules/orders/OrderDraw.h"

#include <algorithm>

#include "game/reusables/suffleArrayClass.h"

namespace zest {

OrderDraw::OrderDraw(std::vector<bool> owned, bool tutorial, Random& random)
    : _owned(std::move(owned)), _tutorial(tutorial), _random(random) {}

ItemCodes OrderDraw::pool(const ItemCodes& candidates, int lockedLimit) {
    ItemCodes joined;
    for (const ItemCode code : candidates) {
        // Codes count from 1 and `_owned` from 0; a code beyond the list throws.
        if (_owned.at(code - 1)) {
            joined.push_back(code);
        } else if (!_tutorial && _nrIngBlocat < lockedLimit) {
            joined.push_back(code);
            // The count lasts for the whole order, so a later pool has to pass a higher limit to
            // admit more.
            ++_nrIngBlocat;
        }
    }
    return joined;
}

ItemCode OrderDraw::pick(ItemCodes pool) {
    suffleArrayClass(pool, _random);
    // An empty pool throws here, whereas take() then adds nothing.
    return pool.at(0);
}

void OrderDraw::take(ItemCodes pool, int count) {
    suffleArrayClass(pool, _random);
    pool.resize(std::min<std::size_t>(pool.size(), count));
    _order.insert(_order.end(), pool.begin(), pool.end());
}

void OrderDraw::takeSome(ItemCodes pool, int least, int most, int inTutorial) {
    // Measured before the pool is moved away. Asking for 2 to 4 from a pool of one gives exactly
    // one.
    most = std::min(most, static_cast<int>(pool.size()));
    take(std::move(pool), _tutorial ? inTutorial : between(std::min(least, most), most));
}

}  // namespace zest
