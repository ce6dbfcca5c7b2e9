#include "game/specialized/levels/cakes/CakeOven.h"

#include "game/reusables/ui/Animations.h"

namespace zest {

CakeOven::CakeOven(levelStationAs& level, const Clip& plate, Action onPlate)
    : _level(level),
      _plate(plate),
      _onPlate(std::move(onPlate)),
      _mcLocCuptor(level.scene()["mcLocCuptor"]),
      _mcDragCuptor(level.scene()["mcDragCuptor"]),
      _bar(level, [&glow = level.scene()["mcGlow"]](bool on) { showPlaying(glow, on); }) {
    level.wire(_mcDragCuptor, [this] { takeOut(); });
}

DropRule CakeOven::dropRule(ItemCode base) {
    return {_mcLocCuptor, [this, base] { bake(base); }, [this] { return !_mcDragCuptor.visible(); }};
}

void CakeOven::empty() {
    _mcDragCuptor.setVisible(false);
    _bar.release();
}

TutorialSteps CakeOven::tutorialSteps(ItemCode base) const {
    return {TutorialStep::drag(_level.shelf()[base], _mcLocCuptor), _bar.waitStep(),
            TutorialStep::drag(_mcDragCuptor, _plate)};
}

void CakeOven::bake(ItemCode base) {
    _level.shelf().setAway(base, true);
    fillSlot(_mcDragCuptor, base);
    _bar.start(_mcDragCuptor["mc"]);
}

void CakeOven::takeOut() {
    const Action throwAway = [this] {
        _level.shelf().setAway(base(), false);
        empty();
    };
    _bar.halt();
    _level.carry(_mcDragCuptor, {{_plate, _onPlate}, _level.binRule(throwAway)});
}

}  // namespace zest
