/*
 * Deals a memory board by shuffling pictures and card places separately, then joining them.
 */
#include "game/rules/bonus/MemoryDeck.h"

#include "game/reusables/suffleArrayClass.h"

namespace zest {

std::vector<int> MemoryDeck::deal(int level, Random& random) {
    const int pairs = 3 + level;
    suffleArrayClass(_pictures, random);
    const std::vector<int> places = shuffledRun(0, 2 * pairs, random);

    std::vector<int> cards(places.size());
    // Steps i and i + pairs share a picture; beyond level 5 the eight pictures run out and at()
    // throws.
    for (int i = 0; i < 2 * pairs; ++i) cards[places[i]] = _pictures.at(i % pairs);
    return cards;
}

}  // namespace zest
