#include "game/specialized/levels/frame/StationTutorial.h"

#include "game/specialized/levels/frame/Carrier.h"

namespace zest {
namespace {

/// How far the arrow's tip reaches into what it points at.
constexpr double kTipInset = 6;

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
    return !step() || step()->control == &control;
}

bool StationTutorial::admitsTarget(const Clip& target) const {
    return !step() || step()->target == &target || step()->otherTarget == &target;
}

void StationTutorial::controlUsed() {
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
    if (_hand() == Hand::Carrying && step()->target) {
        pointAt(hitArea(*step()->target), step()->fromTheSide);
    } else {
        pointAt(hitArea(*step()->control), false);
    }
}

void StationTutorial::pointAt(const Clip& clip, bool fromTheSide) {
    const Rect bounds = clip.stageBounds();
    const Point tip = fromTheSide ? Point{bounds.right() - kTipInset, bounds.centre().y}
                                  : Point{bounds.centre().x, bounds.y + kTipInset};
    _arrow.setPosition(_arrow.parent()->stageTransform().undo(tip));
    _arrow.setRotation(fromTheSide ? 90 : 0);
    _arrow.setVisible(true);
    _arrow.raise();
    _arrow.play();
}

void StationTutorial::putArrowAway() {
    _arrow.setVisible(false);
    _arrow.showFrame(1);
    _arrow.setPosition(_parking);
}

}  // namespace zest
