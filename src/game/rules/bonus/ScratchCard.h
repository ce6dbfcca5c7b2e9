#pragma once

#include <array>
#include <optional>

#include "engine/core/Random.h"

namespace zest {

/// Twelve symbols, each from 1 to 10. At most one of them is there three times, and that one wins.
struct ScratchCard {
    static constexpr int kCells = 12;
    static constexpr int kMatch = 3;

    std::array<int, kCells> symbols{};
    std::optional<int> winner;
};

/// About every second card wins. Each shows some pairs too, and a losing one always a pair of a top symbol.
ScratchCard dealScratchCard(Random& random);

/// The coins that three of this symbol pay.
int scratchPayout(int symbol);

}  // namespace zest
