#pragma once

#include <algorithm>

#include "engine/core/Random.h"

namespace zest {

/// The largest draw that a table of odds is read with.
inline constexpr int kOddsScale = 1000;
/// The threshold of a table's last row, which takes every draw that is left.
inline constexpr int kOtherwise = kOddsScale + 1;

/// Draws once, and gives the index of the first row whose threshold `below` lies above the draw.
template <class Table>
int drawRow(const Table& table, Random& random) {
    const int draw = random.draw(kOddsScale);
    const auto row = std::ranges::find_if(table, [draw](const auto& odds) { return draw < odds.below; });
    return static_cast<int>(row - table.begin());
}

}  // namespace zest
