/*
 * Deals scratch cards: it settles win or loss first, then picks symbols to suit, and scatters them
 * over shuffled cells.
 */
#include "game/rules/bonus/ScratchCard.h"

#include <vector>

#include "game/reusables/suffleArrayClass.h"
#include "game/rules/bonus/Odds.h"

namespace zest {
namespace {

struct Payout {
    int coins;
    // The end of a cumulative range, so the rows must ascend: symbol 2 takes the draws from 330 to
    // 589.
    int below;
};

/// From symbol 1 up.
constexpr auto kPayouts = std::to_array<Payout>({
    {50, 330},
    {100, 590},
    {150, 790},
    {300, 890},
    {500, 940},
    {1000, 970},
    {1500, 982},
    {2000, 991},
    {2500, 997},
    {5000, kOtherwise},
});
constexpr int kFirstTopSymbol = 8;
constexpr int kWinningPercent = 50;

}  // namespace

ScratchCard dealScratchCard(Random& random) {
    std::vector<int> others = shuffledRun(1, kPayouts.size(), random);
    const std::vector<int> cells = shuffledRun(0, ScratchCard::kCells, random);
    const bool wins = random.draw(100) < kWinningPercent;
    const int otherPairs = random.between(1, 2);
    const int lead = wins ? drawRow(kPayouts, random) + 1 : random.between(kFirstTopSymbol, kPayouts.size());
    // Without this the lead symbol could turn up again among the fillers and make a false match.
    std::erase(others, lead);

    std::vector<int> dealt(wins ? ScratchCard::kMatch : 2, lead);
    // Pairs come first, then singles. A losing card with one other pair fills 2 + 2 + 8 = 12 cells
    // and uses up all nine other symbols.
    for (int i = 0; dealt.size() < cells.size(); ++i) {
        dealt.insert(dealt.end(), i < otherPairs ? 2 : 1, others.at(i));
    }

    ScratchCard card;
    if (wins) card.winner = lead;
    for (int i = 0; i < ScratchCard::kCells; ++i) card.symbols.at(cells.at(i)) = dealt.at(i);
    return card;
}

// Symbols count from 1, and one outside the table throws.
int scratchPayout(int symbol) {
    return kPayouts.at(symbol - 1).coins;
}

}  // namespace zest
