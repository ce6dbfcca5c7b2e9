/*
 * Deals and plays the pawn puzzle, where a move copies a pawn into the empty slot.
 */
#include "game/rules/levelled/PawnBoard.h"

#include "game/reusables/suffleArrayClass.h"

namespace zest {

void PawnBoard::deal(int level, Random& random) {
    suffleArrayClass(_order, random);
    _empty = kCentre;
    const int cycle = level + 2;
    for (int i = 0; i < kRingSlots; ++i) {
        // The first `cycle` slots each take the pawn of the slot before them in `_order`: with 3,
        // 1, 4 and a cycle of 3, slot 3 gets pawn 5, slot 1 pawn 4 and slot 4 pawn 2.
        const int home = i < cycle ? _order[(i + cycle - 1) % cycle] : _order[i];
        // A cycle as long as the ring drops `home` and lays the pawns out in shuffled order.
        _pawns[_order[i]] = (cycle < kRingSlots ? home : i) + 1;
    }
}

bool PawnBoard::canMove(int slot) const {
    if (slot == kCentre || _empty == kCentre) return slot != _empty;
    return (slot + 1) % kRingSlots == _empty || (_empty + 1) % kRingSlots == slot;
}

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
