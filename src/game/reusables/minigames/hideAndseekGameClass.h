#pragma once

#include "game/reusables/minigames/frame/LevelledGame.h"
#include "game/rules/bonus/CupShuffle.h"

namespace zest {

/// The shell game: a ball is hidden under one of three cups, which then change places. Finding it three times
/// in a row completes a level, and a wrong cup costs a life.
class hideAndseekGameClass final : public LevelledGame {
public:
    explicit hideAndseekGameClass(VarClass& vars);

private:
    void start() override;
    void startLevel() override;
    void hideBall();
    void swapCups();
    void finishSwap();
    void awaitChoice();
    void choose(int slot);
    void setRightChoices(int count);
    Clip& cups() const { return screen()["animatieAN"]; }

    CupShuffle _shuffle;
    int _rightChoices = 0;  // in a row, in this level
};

}  // namespace zest
