#pragma once

#include <array>

#include "game/rules/Odds.h"

// What the slot machine pays.

namespace zest {

struct SlotPrize {
    /// The values are the frames of the win popup's picture.
    enum class Kind { ScratchCards = 1, Coins };

    Kind kind;
    int amount;
    int below;
};

/// In the order of the reel's cells.
inline constexpr auto kSlotPrizes = std::to_array<SlotPrize>({
    {SlotPrize::Kind::ScratchCards, 10, 10},
    {SlotPrize::Kind::Coins, 5000, 13},
    {SlotPrize::Kind::Coins, 100, 213},
    {SlotPrize::Kind::Coins, 1000, 225},
    {SlotPrize::Kind::ScratchCards, 5, 245},
    {SlotPrize::Kind::Coins, 1500, 254},
    {SlotPrize::Kind::Coins, 250, 304},
    {SlotPrize::Kind::Coins, 3000, 310},
    {SlotPrize::Kind::ScratchCards, 1, 410},
    {SlotPrize::Kind::Coins, 150, 610},
    {SlotPrize::Kind::Coins, 500, 640},
    {SlotPrize::Kind::Coins, 50, 900},
    {SlotPrize::Kind::Coins, 200, kOtherwise},
});

struct ReelRoll {
    int passes;  // of the whole strip, one a second
    int cell;    // that stops under the pointer
};

inline ReelRoll drawReelRoll(Random& random) {
    return {.passes = random.draw(2) + 3, .cell = drawRow(kSlotPrizes, random)};
}

}  // namespace zest
