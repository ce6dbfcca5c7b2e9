/*
 * Runs the sliding puzzle as a loop: awaitTap arms the pawns that the board lets move, slide moves
 * the tapped clip and then the board, and the loop ends when the puzzle is solved or play is over.
 * _board holds the real state, and showBoard redraws the clips from it.
 */
#include "game/reusables/minigames/pawnGameAs.h"

#include "game/reusables/ui/Sounds.h"

namespace zest {
namespace {

constexpr Duration kSlideTime = 500ms;

}  // namespace

pawnGameAs::pawnGameAs(VarClass& vars) : LevelledGame(vars, "pawnGame", Limit::Countdown) {}

void pawnGameAs::startLevel() {
    trackScreenView("Pawn game");
    _board.deal(level(), random());
    showBoard();
    awaitTap();
}

void pawnGameAs::showBoard() {
    for (int slot = 0; slot < PawnBoard::kSlots; ++slot) {
        Clip& pawn = pawnOn(slot);
        const bool taken = slot != _board.emptySlot();
        pawn.showFrame(_board.pawnOn(slot));
        pawn.setAlpha(taken ? 1 : 0);
        pawn.setTakesInput(taken);
    }
}

void pawnGameAs::awaitTap() {
    armCloseButton(buttons());
    for (int slot = 0; slot < PawnBoard::kSlots; ++slot) {
        if (_board.canMove(slot)) buttons().arm(pawnOn(slot), [this, slot] { slide(slot); });
    }
}

// Each slot has its own clip, so the one that slid goes back unseen and the target's takes over its pawn.
void pawnGameAs::slide(int slot) {
    playEffect(*this, sound::kPawn);
    Clip& pawn = pawnOn(slot);
    const Point target = pawnOn(_board.emptySlot()).position();
    const auto arrive = [this, slot, from = pawn.position()] {
        // The clip must be back in its own place before showBoard, which draws by slot and
        // repositions nothing.
        pawnOn(slot).setPosition(from);
        _board.move(slot);
        showBoard();
        // Play can end during the slide: the move is still made and shown, but it completes no
        // level.
        if (!inPlay()) return;
        if (_board.solved()) return completeLevel();
        awaitTap();
    };
    tween(pawn, {.x = target.x, .y = target.y}, kSlideTime, {.onEnd = arrive});
}

}  // namespace zest
