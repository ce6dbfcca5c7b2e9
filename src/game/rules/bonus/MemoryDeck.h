#pragma once

#include <array>
#include <vector>

#include "engine/core/Random.h"

namespace zest {

/// The eight pictures of the memory game, from which each board draws its pairs.
class MemoryDeck {
public:
    /// The picture on each card of a board: 3 pairs for level 0, and one more for each level after it.
    std::vector<int> deal(int level, Random& random);

private:
    std::array<int, 8> _pictures{1, 2, 3, 4, 5, 6, 7, 8};
};

}  // namespace zest
