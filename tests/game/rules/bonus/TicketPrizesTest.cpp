/*
 * Checks the odds of the slot machine and the scratch card. The two band tests load the dice so
 * that one chosen draw decides the prize, and try both ends of every band, which pins each border
 * from both sides. The last test deals many seeded cards and checks the make-up of each one as
 * well as the share of winners.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "drive/Headless.h"
#include "game/rules/bonus/ScratchCard.h"
#include "game/rules/bonus/SlotMachine.h"

namespace zest {
namespace {

/// The draws from `first` to `last`, out of 1000, give `prize`.
struct Band {
    int first;
    int last;
    int prize;
};

// Aims a quarter below the draw, so that rounding up and rounding to the nearest both land on it:
// 10 becomes 0.00975. The floor at zero keeps draw 0 from turning negative.
double rollOf(int draw) {
    return std::max(draw - 0.25, 0.0) / 1000;
}

TEST(SlotMachineOdds, EachCellTakesItsBandOfDraws) {
    const Band bands[] = {{0, 9, 10},      {10, 12, 5000},   {13, 212, 100},  {213, 224, 1000},
                          {225, 244, 5},   {245, 253, 1500}, {254, 303, 250}, {304, 309, 3000},
                          {310, 409, 1},   {410, 609, 150},  {610, 639, 500}, {640, 899, 50},
                          {900, 1000, 200}};
    LoadedDice dice{1};
    for (const auto [first, last, prize] : bands) {
        for (const int draw : {first, last}) {
            // The cell comes from the second draw; the first one has no part in the prize checked
            // here.
            dice.next = {0, rollOf(draw)};
            EXPECT_EQ(kSlotPrizes.at(drawReelRoll(dice).cell).amount, prize) << draw;
        }
    }
}

TEST(ScratchCardOdds, EachSymbolTakesItsBandOfDraws) {
    constexpr int kShuffleDraws = 22;
    const Band bands[] = {{0, 329, 50},     {330, 589, 100},  {590, 789, 150},  {790, 889, 300},
                          {890, 939, 500},  {940, 969, 1000}, {970, 981, 1500}, {982, 990, 2000},
                          {991, 996, 2500}, {997, 1000, 5000}};
    LoadedDice dice{1};
    for (const auto [first, last, prize] : bands) {
        for (const int draw : {first, last}) {
            // The shuffle uses up its draws before the ones that matter. Of those, 0.494 lies just
            // under the winning chance of 0.495, and the last picks the symbol. A losing card
            // would make `value()` throw.
            dice.next.assign(kShuffleDraws, 0.5);
            dice.next.insert(dice.next.end(), {0.494, 0, rollOf(draw)});
            EXPECT_EQ(scratchPayout(dealScratchCard(dice).winner.value()), prize) << draw;
        }
    }
}

TEST(ScratchCardOdds, OnlyTheWinnerIsThereThreeTimesAndALosingCardTeases) {
    constexpr int kCards = 4000;
    SeededRandom random{7};
    int wins = 0;
    for (int i = 0; i < kCards; ++i) {
        const ScratchCard card = dealScratchCard(random);
        std::map<int, int> copies;
        for (const int symbol : card.symbols) ++copies[symbol];
        // On a losing card the winner is empty and equals no symbol, so nothing may be there three
        // times.
        for (const auto& [symbol, count] : copies) ASSERT_EQ(count > 2, symbol == card.winner);
        const auto pairs = std::ranges::count_if(copies, [](auto entry) { return entry.second == 2; });

        if (card.winner) {
            ++wins;
            ASSERT_EQ(copies[*card.winner], 3);
            ASSERT_TRUE(pairs == 1 || pairs == 2);
        } else {
            // The tease is a pair of at least one of the symbols 8, 9 and 10.
            ASSERT_TRUE(copies[8] == 2 || copies[9] == 2 || copies[10] == 2);
            ASSERT_TRUE(pairs == 2 || pairs == 3);
        }
    }
    // About 1980 wins are expected with a standard deviation near 32, so the margin is some three
    // deviations wide.
    EXPECT_NEAR(wins, kCards * 0.495, 100);
}

}  // namespace
}  // namespace zest
