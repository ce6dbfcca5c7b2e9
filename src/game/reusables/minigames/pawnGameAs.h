#pragma once

#include "game/reusables/minigames/frame/LevelledGame.h"
#include "game/rules/bonus/PawnBoard.h"

namespace zest {

/// The pawn puzzle: five pawns slide, one at a time, into the board's one empty slot until each is at home.
/// There is one minute for four deals.
class pawnGameAs final : public LevelledGame {
public:
    explicit pawnGameAs(VarClass& vars);

private:
    void startLevel() override;
    void showBoard();
    void awaitTap();
    void slide(int slot);
    Clip& pawnOn(int slot) const { return screen().child("p_", slot); }

    PawnBoard _board;
};

}  // namespace zest
