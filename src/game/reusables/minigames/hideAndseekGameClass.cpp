#include "game/reusables/minigames/hideAndseekGameClass.h"

#include "game/reusables/ui/Sounds.h"

namespace zest {
namespace {

constexpr std::string_view kBallHidden = "gataBila";  // gata: done; bila: the ball
constexpr std::string_view kCupMoved = "gataBol";     // bol: a cup

constexpr int kRightChoicesPerLevel = 3;
/// A swap is over in a sixth of a second: without a rest between two, no eye could keep them apart.
constexpr Duration kRestBetweenSwaps = 150ms;

enum class CupsFrame { Intro = 2, Answer = 40 };
enum class AnswerCup { Empty = 2, WithBall };

// The frames of a moving cup. Those of a swap count on from these by the sum of its two slots.
constexpr int kStanding = 1;
constexpr int kMovingRight = 1;
constexpr int kMovingLeft = 4;

}  // namespace

hideAndseekGameClass::hideAndseekGameClass(VarClass& vars) : LevelledGame(vars, "hideGame", Limit::Lives) {
    trackScreenView("Hide and seek ");
}

void hideAndseekGameClass::start() {
    on(cups(), kBallHidden, [this] { swapCups(); });
    LevelledGame::start();
}

void hideAndseekGameClass::startLevel() {
    setRightChoices(0);
    hideBall();
}

void hideAndseekGameClass::hideBall() {
    _shuffle.begin(level(), _rightChoices);
    cups().playFrom(CupsFrame::Intro);
}

void hideAndseekGameClass::swapCups() {
    const auto [left, right] = _shuffle.next(random());
    Clip& leftCup = cups().child("bol_", left);
    leftCup.showFrame(kMovingRight + left + right);
    cups().child("bol_", right).showFrame(kMovingLeft + left + right);
    on(leftCup, kCupMoved, [this, &leftCup] {
        off(leftCup, kCupMoved);
        finishSwap();
    });
}

void hideAndseekGameClass::finishSwap() {
    if (_shuffle.finished()) return awaitChoice();
    for (int slot = 0; slot < CupShuffle::kCups; ++slot) cups().child("bol_", slot).showFrame(kStanding);
    after(kRestBetweenSwaps, [this] { swapCups(); });
}

void hideAndseekGameClass::awaitChoice() {
    cups().showFrame(CupsFrame::Answer);
    armCloseButton(buttons());
    for (int slot = 0; slot < CupShuffle::kCups; ++slot) {
        buttons().arm(cups().child("bolR_", slot), [this, slot] { choose(slot); });
    }
}

void hideAndseekGameClass::choose(int slot) {
    const bool right = slot == _shuffle.ballSlot();
    cups().child("bolR_", slot).showFrame(right ? AnswerCup::WithBall : AnswerCup::Empty);
    setRightChoices(right ? _rightChoices + 1 : 0);
    if (!right) return loseLife(sound::kWrong, [this] { hideBall(); });
    playSound(sound::kRight, [this] {
        if (_rightChoices < kRightChoicesPerLevel) return hideBall();
        completeLevel();
    });
}

void hideAndseekGameClass::setRightChoices(int count) {
    _rightChoices = count;
    screen()["mcStreak"].showFrame(count + 1);
}

}  // namespace zest
