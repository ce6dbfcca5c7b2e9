#include "game/rules/bonus/CupShuffle.h"

#include <algorithm>

#include "game/reusables/suffleArrayClass.h"

namespace zest {
namespace {

/// The entries of the shuffled slots that the moves of a group swap.
constexpr std::array<std::pair<int, int>, 3> kGroup{{{0, 1}, {1, 2}, {0, 2}}};

}  // namespace

void CupShuffle::begin(int level, int rightChoices) {
    _moves = 2 * (level + 1) + rightChoices;
    _made = 0;
    _ballSlot = 0;
}

CupShuffle::Swap CupShuffle::next(Random& random) {
    const std::size_t inGroup = _made++ % kGroup.size();
    if (inGroup == 0) suffleArrayClass(_slots, random);
    const auto [first, second] = kGroup[inGroup];
    const auto [left, right] = std::minmax(_slots[first], _slots[second]);
    if (_ballSlot == left || _ballSlot == right) _ballSlot = left + right - _ballSlot;
    return {left, right};
}

}  // namespace zest
