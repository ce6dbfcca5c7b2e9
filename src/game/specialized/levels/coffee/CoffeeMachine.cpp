#include "game/specialized/levels/coffee/CoffeeMachine.h"

#include "game/rules/orders/CoffeeOrder.h"

namespace zest {
namespace {

using namespace coffee;

constexpr Duration kBrewTime = 3s;
constexpr int kBrewingFrame = 2;
// Where the mask over the coffee stands.
constexpr double kEmptyY = 28;
constexpr double kFullY = 8;

}  // namespace

CoffeeMachine::CoffeeMachine(levelStationAs& level)
    : _level(level), _motor(level), _cup(level.scene()["mcCafea"]) {
    const Condition ready = [this] { return loaded() && !_cup.coffee().visible(); };
    level.wireWhile(ready, _motor.button(), [this] { startDozator(); });
}

DropRule CoffeeMachine::dropRule(ItemCode code) {
    const Condition idle = [this] { return !_motor.running(); };
    if (kCups.contains(code)) {
        const Action put = [this, code] { putCup(code); };
        return {cup(), [this, put] { _level.replaceIf(_cup.taken(), put); }, idle};
    }
    const Action load = [this, code] { loadKind(code); };
    return {_motor.body(), [this, load] { _level.replaceIf(_kind.has_value(), load); }, idle};
}

TutorialSteps CoffeeMachine::tutorialSteps(ItemCode cup, ItemCode kind) const {
    return {TutorialStep::drag(_level.shelf()[cup], _cup.clip()),
            TutorialStep::drag(_level.shelf()[kind], _motor.body()).sideways(),
            TutorialStep::press(_motor.button()), TutorialStep::waitFor([this] { return brewed(); })};
}

void CoffeeMachine::moveCupTo(CoffeeDish& place) {
    place.takeFrom(_cup);
    _motor.lightButton(false);
}

void CoffeeMachine::resetCafea() {
    _level.shelf().setAway(_cup.vessel(), false);
    _cup.clear();
    _motor.lightButton(false);
}

void CoffeeMachine::putCup(ItemCode code) {
    if (_cup.taken()) _level.shelf().setAway(kCups, false);
    _level.shelf().setAway(code, true);
    _cup.begin(code);
    _motor.lightButton(loaded());
}

void CoffeeMachine::loadKind(ItemCode code) {
    _level.shelf().setAway(kKinds, false);
    _level.shelf().setAway(code, true);
    _kind = code;
    _motor.body()["mcHopper"].showFrame(kKinds.numberOf(code) + 1);
    _cup.coffee().showFrame(kKinds.numberOf(code));
    _motor.lightButton(loaded());
}

void CoffeeMachine::startDozator() {
    _motor.run(kBrewingFrame);
    _motor.lightButton(!_level.inTutorial());
    _cup.add(*_kind);
    Clip& mask = _cup.coffee()["mc.mcMask"];
    mask.setY(kEmptyY);
    _motor.tween(mask, {.y = kFullY}, kBrewTime, {.onEnd = [this] { _motor.halt(); }});
}

}  // namespace zest
