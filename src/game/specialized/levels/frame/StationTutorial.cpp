/*
 * Keeps an index into the steps that `start` was given, and works out the arrow from it. Presses,
 * drops and the repeated `everyStep` job all end in `loadTutorial`, which places the arrow anew
 * from the current step and the state of the hand, so it does not rely on what the arrow showed
 * before. Once the index has passed the list, `step` gives null, and both admit checks let
 * everything through.
 */
#include "game/specialized/levels/frame/StationTutorial.h"

#include "game/reusables/ui/Animations.h"
#include "game/specialized/levels/frame/Carrier.h"

namespace zest {
namespace {

/// How far the arrow's tip reaches into what it points at.
constexpr double kTipInset = 6;
constexpr double kPointingDown = 0;
constexpr double kPointingLeft = 90;

}  // namespace

StationTutorial::StationTutorial(Owner* parent, Clip& arrow, std::function<Hand()> hand)
    : Owner(parent), _arrow(arrow), _parking(arrow.position()), _hand(std::move(hand)) {
    putArrowAway();
}

void StationTutorial::start(TutorialSteps steps) {
    _steps = std::move(steps);
    loadTutorial();
    everyStep([this] { loadTutorial(); });
}

void StationTutorial::stop() {
    cancelAll();
    _steps.clear();
    putArrowAway();
}

bool StationTutorial::admitsControl(const Clip& control) const {
    // A wait has no control, and null matches no clip, so everything is refused until the wait is
    // over.
    return !step() || step()->control == &control;
}

bool StationTutorial::admitsTarget(const Clip& target) const {
    return !step() || step()->target == &target || step()->otherTarget == &target;
}

void StationTutorial::controlUsed() {
    // A press of a control that has a target only starts a drag; that step ends in `dropped`.
    if (step() && !step()->target) ++_pasTutorial;
    loadTutorial();
}

void StationTutorial::dropped(bool landed) {
    if (step() && landed) ++_pasTutorial;
    loadTutorial();
}

const TutorialStep* StationTutorial::step() const {
    return _pasTutorial < _steps.size() ? &_steps[_pasTutorial] : nullptr;
}

void StationTutorial::loadTutorial() {
    while (step() && step()->until && step()->until()) ++_pasTutorial;

    if (!step() || !step()->control || _hand() == Hand::Held) return putArrowAway();

    if (step()->revealed) step()->revealed->setVisible(true);
    if (_hand() == Hand::Carrying && step()->target) return pointAtTarget();
    pointAtControl();
}

void StationTutorial::pointAtControl() {
    const Rect control = hitArea(*step()->control).stageBounds();
    showArrow({control.centre().x, control.y + kTipInset}, kPointingDown);
}

void StationTutorial::pointAtTarget() {
    const Rect target = hitArea(*step()->target).stageBounds();
    // A right edge at 300 puts the tip at 294.
    if (step()->fromTheSide) return showArrow({target.right() - kTipInset, target.centre().y}, kPointingLeft);
    // A target leaves room for the dish to come, so its upper edge lies in thin air.
    showArrow(target.centre(), kPointingDown);
}

void StationTutorial::showArrow(Point tip, double rotation) {
    // The tip is worked out on the stage, but a position counts within the arrow's parent, hence
    // the undoing of its transform.
    _arrow.setPosition(_arrow.parent()->stageTransform().undo(tip));
    _arrow.setRotation(rotation);
    _arrow.raise();
    showPlaying(_arrow, true);
}

void StationTutorial::putArrowAway() {
    showPlaying(_arrow, false);
    _arrow.setPosition(_parking);
}

}  // namespace zest
