#pragma once

#include <array>

#include "game/rules/bonus/Odds.h"
#include "game/rules/bonus/PrizeKind.h"

// What the slot machine pays.

namespace zest {

struct SlotPrize {
    PrizeKind kind;
    int amount;
    int below;  // the threshold of its odds
};

/// In the order of the reel's cells.
inline constexpr auto kSlotPrizes = std::to_array<SlotPrize>({
    {PrizeKind::ScratchCards, 10, 10},
    {PrizeKind::Coins, 5000, 13},
    {PrizeKind::Coins, 100, 213},
    {PrizeKind::Coins, 1000, 225},
    {PrizeKind::ScratchCards, 5, 245},
    {PrizeKind::Coins, 1500, 254},
    {PrizeKind::Coins, 250, 304},
    {PrizeKind::Coins, 3000, 310},
    {PrizeKind::ScratchCards, 1, 410},
    {PrizeKind::Coins, 150, 610},
    {PrizeKind::Coins, 500, 640},
    {PrizeKind::Coins, 50, 900},
    {PrizeKind::Coins, 200, kOtherwise},
});

struct ReelRoll {
    int passes;  // of the whole strip, one a second
    int cell;    // that stops under the pointer
};

inline ReelRoll drawReelRoll(Random& random) {
    return {.passes = random.between(3, 5), .cell = drawRow(kSlotPrizes, random)};
}

}  // namespace zest
