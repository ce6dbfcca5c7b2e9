/*
 * Moves a pointer along a bar at constant speed and derives the food's doneness from the pointer's
 * position on each update. Every change of state goes through `enter`, which keeps the tween, the
 * stop button and the heat callback in step.
 */
#include "game/specialized/levels/machines/CookingBar.h"

namespace zest {
namespace {

constexpr double kStartX = -73;
constexpr double kEndX = 60;
// The tutorial covers 103 units in 5 s, while a full cooking covers 133 units in 10 s.
constexpr double kTutorialEndX = 30;
constexpr Duration kTutorialCooking = 5s;

enum class StopButtonFrame { Stop = 1, Resume };

}  // namespace

CookingBar::CookingBar(levelStationAs& level, std::function<void(bool)> onHeat)
    : Owner(&level.machineTime()),
      _level(level),
      _pointer(level.scene()["mcBara.mc"]),
      _onHeat(std::move(onHeat)) {}

void CookingBar::wireStopButton(Clip& button, TutorialStop tutorialStop) {
    _stopButton = &button;
    _tutorialStop = tutorialStop;
    _level.wire(button, [this] { toggle(); });
}

void CookingBar::start(Clip& food, int freshFrame, Duration length) {
    const bool tutorial = _level.inTutorial();
    _tipGatit = Doneness::Fresh;
    food.showFrame(freshFrame);
    _pointer.setX(kStartX);
    _tweenBara = tween(
        _pointer, {.x = tutorial ? kTutorialEndX : kEndX}, tutorial ? kTutorialCooking : length,
        {.ease = Ease::Linear, .onUpdate = [this, &food, freshFrame] { verifTimpGatit(food, freshFrame); }});
    // Comes after the new tween is stored, because `enter` sets the pause on whatever `_tweenBara`
    // holds.
    enter(State::Cooking);
}

void CookingBar::halt() {
    // The check keeps an empty machine empty: `Halted` would let the stop button resume a cooking
    // without food.
    if (cooking()) enter(State::Halted);
}

void CookingBar::release() {
    _tweenBara.cancel();
    enter(State::Empty);
}

void CookingBar::clear() {
    release();
    _pointer.setX(kStartX);
}

TutorialStep CookingBar::waitStep() const {
    // The end of the run leaves the state at `Cooking`, so a finished tween together with
    // `cooking()` means run out, not stopped.
    return TutorialStep::waitFor([this] { return cooking() && !_tweenBara.active(); });
}

void CookingBar::toggle() {
    if (cooking()) return enter(State::Halted);
    if (halted()) enter(State::Cooking);
}

void CookingBar::enter(State state) {
    _state = state;
    _tweenBara.setPaused(halted());
    const bool showsResume = halted() && (!_level.inTutorial() || _tutorialStop == TutorialStop::ShowsResume);
    if (_stopButton) _stopButton->showFrame(showsResume ? StopButtonFrame::Resume : StopButtonFrame::Stop);
    _onHeat(cooking());
}

void CookingBar::verifTimpGatit(Clip& food, int freshFrame) {
    _tipGatit = donenessAt(_pointer.x(), _tipGatit);
    food.showFrame(lookOf(_tipGatit, freshFrame));
}

}  // namespace zest
