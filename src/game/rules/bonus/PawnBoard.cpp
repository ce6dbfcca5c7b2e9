/*
 * Deals the pawn puzzle, and moves its pawns by copying them into the empty slot.
 */
#include "game/rules/bonus/PawnBoard.h"

#include <algorithm>

#include "game/reusables/suffleArrayClass.h"

namespace zest {

void PawnBoard::deal(int level, Random& random) {
    suffleArrayClass(_order, random);
    _empty = kCentre;

    std::array homes{0, 1, 2, 3, 4};  // of the pawns that the slots in `_order` get
    if (const int misplaced = level + 2; misplaced < kRingSlots) {
        homes = _order;
        // Turns the first `misplaced` homes by one, so that none of them stays right: slots 3, 1,
        // 4 get the pawns of 4, 3, 1.
        std::rotate(homes.begin(), homes.begin() + misplaced - 1, homes.begin() + misplaced);
    }
    for (int i = 0; i < kRingSlots; ++i) _pawns[_order[i]] = homes[i] + 1;
}

bool PawnBoard::canMove(int slot) const {
    if (slot == kCentre || _empty == kCentre) return slot != _empty;
    // The remainder closes the ring, making slots 4 and 0 neighbours.
    return (slot + 1) % kRingSlots == _empty || (_empty + 1) % kRingSlots == slot;
}

// Nothing is checked here, so the caller has to ask canMove() first.
void PawnBoard::move(int slot) {
    _pawns[_empty] = _pawns.at(slot);
    _empty = slot;
}

bool PawnBoard::solved() const {
    for (int slot = 0; slot < kRingSlots; ++slot) {
        if (_pawns[slot] != slot + 1) return false;
    }
    return true;
}

}  // namespace zest
