#include "game/specialized/levels/donuts/Fryer.h"

#include "game/reusables/ui/Animations.h"

namespace zest {

Fryer::Fryer(levelStationAs& level, const Clip& plate, std::function<void(Doneness)> onPlated)
    : _level(level),
      _plate(plate),
      _onPlated(std::move(onPlated)),
      _mcDragGogoasa(level.scene()["mcDragGogoasa"]),
      _mcDrop(level.scene()["mcDrop"]),
      _mcGogoasa(level.scene()["mcGogoasa"]),
      _btStop(level.scene()["btStop"]),
      _bar(level, [this](bool on) { showHeat(on); }) {
    _bar.wireStopButton(_btStop, CookingBar::TutorialStop::ShowsResume);
    level.wire(_mcDragGogoasa, [this] { downGogoasa(); });
    level.wire(_mcDrop, [this] { dragGogoasa(); });
}

void Fryer::stop() {
    if (_bar.cooking()) _btStop.setVisible(false);
    _bar.halt();
}

TutorialSteps Fryer::tutorialSteps() const {
    return {TutorialStep::drag(_mcDragGogoasa, _mcDrop), _bar.waitStep(), TutorialStep::press(_btStop),
            TutorialStep::drag(_mcDrop, _plate)};
}

void Fryer::downGogoasa() {
    _level.carry(_mcDragGogoasa, {{_mcDrop, [this] { fry(); }}});
}

void Fryer::fry() {
    _mcDragGogoasa.setVisible(false);
    _mcDrop.setAlpha(1);
    _bar.start(_mcDrop);
}

void Fryer::showHeat(bool on) {
    showPlaying(_mcDrop["mcFum"], on);
    _mcDrop.setTakesInput(_bar.halted());
}

void Fryer::dragGogoasa() {
    const Action plate = [this] {
        empty();
        _onPlated(_bar.doneness());
    };
    const Action throwAway = [this] {
        empty();
        offerDough();
        _level.showDone(false);
    };
    const Action backInTheOil = [this] {
        _mcGogoasa.setVisible(false);
        _mcDrop.setAlpha(1);
    };
    _mcDrop.setAlpha(0);
    fillSlot(_mcGogoasa, _mcDrop.frame());
    _level.carry(_mcGogoasa, {{_plate, plate}, _level.binRule(throwAway)}, backInTheOil);
}

void Fryer::empty() {
    _mcDrop.setAlpha(0);
    _mcGogoasa.showFrame(lookOf(Doneness::Fresh));
    _bar.release();
}

}  // namespace zest
