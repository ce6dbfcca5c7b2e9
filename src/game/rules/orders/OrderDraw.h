#pragma once

#include <vector>

#include "engine/core/Random.h"
#include "game/rules/ItemCodes.h"

namespace zest {

/// Draws one order. A station's rule makes a pool of each kind of item, and takes a few from each pool.
class OrderDraw {
public:
    /// `owned` tells for each item, in shelf order, whether the player has it.
    OrderDraw(std::vector<bool> owned, bool tutorial, Random& random);

    bool tutorial() const { return _tutorial; }
    int lockedJoined() const { return _nrIngBlocat; }

    /// The owned items among `candidates`. Outside the tutorial locked ones join too, in shelf order, until
    /// all the pools of this order hold `lockedLimit` locked items together.
    ItemCodes pool(const ItemCodes& candidates, int lockedLimit = 0);
    ItemCodes pool(ItemGroup group, int lockedLimit = 0) { return pool(group.codes(), lockedLimit); }

    int between(int least, int most) { return _random.between(least, most); }
    /// Shuffles `pool` and gives its first item.
    ItemCode pick(ItemCodes pool);

    void add(ItemCode code) { _order.push_back(code); }
    /// Shuffles `pool` and orders its first `count` items.
    void take(ItemCodes pool, int count = 1);
    /// Orders from `least` to `most` items of `pool`, as far as it has them, and `inTutorial` in the
    /// tutorial.
    void takeSome(ItemCodes pool, int least, int most, int inTutorial);

    const ItemCodes& order() const { return _order; }

private:
    std::vector<bool> _owned;
    bool _tutorial;
    Random& _random;
    int _nrIngBlocat = 0;  // locked items in the pools
    ItemCodes _order;
};

/// A station's `drawOrder`.
using OrderRule = void (*)(OrderDraw&);

}  // namespace zest
