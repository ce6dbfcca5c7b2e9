#pragma once

#include <array>

#include "engine/core/Random.h"

namespace zest {

/// The board of the pawn puzzle: a ring of five slots around a centre, with one of the six empty. Pawns count
/// from 1, and pawn k is at home on slot k - 1.
class PawnBoard {
public:
    static constexpr int kRingSlots = 5;
    static constexpr int kCentre = kRingSlots;
    static constexpr int kSlots = kRingSlots + 1;

    /// Levels 0 to 2 move two, three and four pawns out of place; level 3 deals all five at random.
    void deal(int level, Random& random);

    /// For the empty slot, the pawn that stood there last.
    int pawnOn(int slot) const { return _pawns.at(slot); }
    int emptySlot() const { return _empty; }
    /// Whether this slot is next to the empty one.
    bool canMove(int slot) const;
    void move(int slot);
    /// A pawn that has just left its home still counts, so a deal that came out solved is won by any move.
    bool solved() const;

private:
    std::array<int, kRingSlots> _order{0, 1, 2, 3, 4};
    std::array<int, kSlots> _pawns{1, 2, 3, 4, 5, 1};
    int _empty = kCentre;
};

}  // namespace zest
