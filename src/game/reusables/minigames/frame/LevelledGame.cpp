/*
 * Takes a game through its levels to a reward or a loss. The subclass reports to `completeLevel`
 * or `loseLife`, and the countdown can end the game too; `lose` and `openReward` both begin with
 * `stopPlay`. The level jingle plays on `_playTime`, so a loss during it also cancels the next
 * level, while the sound of a loss plays on the game itself and outlasts the stop.
 */
#include "game/reusables/minigames/frame/LevelledGame.h"

#include "game/reusables/ui/Animations.h"
#include "game/reusables/ui/Sounds.h"
#include "game/reusables/ui/Texts.h"

namespace zest {
namespace {

constexpr int kPlainReward = 30;
constexpr int kVideoReward = 100;

enum class LifeMarker { Lost = 1, Present };

}  // namespace

LevelledGame::LevelledGame(VarClass& vars, std::string_view screenName, Limit limit)
    : BonusGame(vars, screenName), _limit(limit) {}

void LevelledGame::start() {
    if (_limit == Limit::Lives) {
        for (int i = 0; i < kLives; ++i) screen().child("v_", i).showFrame(LifeMarker::Present);
    } else {
        showTimeLeft(screen(), _secondsLeft);
        _countdown = _playTime.every(1s, [this] { tickCountdown(); });
    }
    startLevel();
}

void LevelledGame::completeLevel() {
    // `_level` counts from 0 and moves on only after the jingle: completing the first level lights
    // `l_0` and announces level 1.
    screen().child("l_", _level).setAlpha(1);
    const bool won = ++_levelsCompleted == kLevels;
    // The time must not run out during the last jingle. Between levels the countdown goes on.
    if (won) _countdown.cancel();
    announce(won ? "All levels complete!" : "Level " + std::to_string(_levelsCompleted) + " complete!");
    _playTime.playSound(sound::kLevelComplete, [this, won] {
        if (won) return openReward();
        ++_level;
        startLevel();
    });
}

void LevelledGame::loseLife(std::string_view sound, Action carryOn) {
    // Markers are lost from the last to the first: with 3 lives, the first miss changes `v_2`.
    screen().child("v_", --_lives).showFrame(LifeMarker::Lost);
    if (_lives == 0) return lose("Out of lives!", sound);
    playSound(sound, std::move(carryOn));
}

void LevelledGame::tickCountdown() {
    --_secondsLeft;
    showTimeLeft(screen(), _secondsLeft);
    if (_secondsLeft == 0) lose("Time's up!", sound::kTimeUp);
}

void LevelledGame::announce(std::string words) {
    Clip& banner = screen()["mcBanner"];
    banner["txtTitle"].setText(std::move(words));
    trigger(banner);
}

void LevelledGame::stopPlay() {
    _inPlay = false;
    _playTime.cancelAll();
    _buttons.disarm();
}

void LevelledGame::lose(std::string words, std::string_view sound) {
    stopPlay();
    announce(std::move(words));
    playSound(sound, [this] {
        if (_levelsCompleted == 0) return end(kCloseGame);
        openReward();
    });
}

void LevelledGame::openReward() {
    stopPlay();
    screen()["mcBanner"].setVisible(false);
    playEffect(*this, sound::kPrize);
    saveToMirror(vars());
    if (vars()._videoBol) return armReward(openPopup("popUpWin", PrizeKind::Coins));
    vars()._baniG = kPlainReward;
    armReward(openWinPopup(PrizeKind::Coins, kPlainReward));
}

void LevelledGame::armReward(Clip& popup) {
    _buttons.arm(popup["btX"], [this] {
        playEffect(*this, sound::kButton);
        end(kFinalGame);
    });
    Clip* videoButton = popup.find("btVideo");
    // A popup without this button can only be closed.
    if (!videoButton) return;
    _buttons.arm(*videoButton, [this, &popup] { watchForReward(popup); });
}

void LevelledGame::watchForReward(Clip& popup) {
    const Action pay = [this] {
        vars()._baniG = kVideoReward;
        end(kFinalGame);
    };
    // Pressing the video button has used up both buttons, so a failed video must arm them again or
    // the popup could not be left.
    showVideo(pay, [this, &popup] { armReward(popup); });
}

}  // namespace zest
