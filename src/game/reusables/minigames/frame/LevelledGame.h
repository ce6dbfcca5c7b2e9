#pragma once

#include "game/reusables/minigames/frame/BonusGame.h"
#include "game/reusables/ui/Buttons.h"

namespace zest {

/// What the catch, memory, shell and pawn games share: four levels in a row, on three lives or on one minute
/// for all of them. Whoever has completed the first level ends with the reward popup, win or lose.
class LevelledGame : public BonusGame {
protected:
    enum class Limit { Lives, Countdown };

    LevelledGame(VarClass& vars, std::string_view screenName, Limit limit);

    void start() override;
    virtual void startLevel() = 0;

    /// From 0.
    int level() const { return _level; }
    /// False once the game is won or lost. An animation that ends after that must lead to nothing.
    bool inPlay() const { return _inPlay; }
    /// Its work is dropped when the game is won or lost.
    Owner& playTime() { return _playTime; }
    Buttons& buttons() { return _buttons; }

    /// Pauses for a jingle, and goes on to the next level or the reward.
    void completeLevel();
    /// When the sound has ended, `carryOn` follows if a life is left, and otherwise the end of the game.
    void loseLife(std::string_view sound, Action carryOn = {});

private:
    static constexpr int kLevels = 4;
    static constexpr int kLives = 3;

    void tickCountdown();
    void announce(std::string words);
    void stopPlay();
    void lose(std::string words, std::string_view sound);
    void openReward();
    void armReward(Clip& popup);
    void watchForReward(Clip& popup);

    Limit _limit;
    Owner _playTime{this};
    Buttons _buttons{this, kPress};
    Job _countdown;
    bool _inPlay = true;
    int _level = 0;
    int _levelsCompleted = 0;
    int _lives = kLives;
    int _secondsLeft = 60;
};

}  // namespace zest
