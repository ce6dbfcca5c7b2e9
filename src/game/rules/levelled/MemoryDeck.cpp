/*
 * Deals a memory board from two shuffles, one of the pictures and one of the card places.
 */
#include "game/rules/levelled/MemoryDeck.h"

#include <numeric>

#include "game/reusables/suffleArrayClass.h"

namespace zest {

std::vector<int> MemoryDeck::deal(int level, Random& random) {
    const std::size_t pairs = 3 + level;
    std::vector<int> places(2 * pairs);
    std::iota(places.begin(), places.end(), 0);
    suffleArrayClass(_pictures, random);
    suffleArrayClass(places, random);

    std::vector<int> cards(places.size());
    // The remainder gives each picture to two places: with 3 pairs, steps 1 and 4 both use picture
    // entry 1.
    for (std::size_t i = 0; i < places.size(); ++i) cards[places[i]] = _pictures.at(i % pairs);
    return cards;
}

}  // namespace zest
