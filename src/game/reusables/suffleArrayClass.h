#pragma once

#include <iterator>
#include <numeric>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace zest {

/// The game's one shuffle. Each element, from the last down, changes places with one drawn from the whole
/// list. That is not quite even, and the odds of orders and prizes are tuned to it.
template <class List>
void suffleArrayClass(List& list, Random& random) {
    const int count = static_cast<int>(std::size(list));
    for (int i = count - 1; i >= 0; --i) std::swap(list[i], list[random.below(count)]);
}

/// The `count` numbers from `first` up, shuffled.
inline std::vector<int> shuffledRun(int first, int count, Random& random) {
    std::vector<int> run(count);
    std::iota(run.begin(), run.end(), first);
    suffleArrayClass(run, random);
    return run;
}

}  // namespace zest
