/*
 * Runs the batter from pot to plate. Dropping the ladle on the machine starts the pouring
 * animation, whose end starts the cooking bar; once the bar has halted, the batter can be dragged
 * to the plate or the bin. `_base` records where the batter is and so decides when the pot can be
 * used again.
 */
#include "game/specialized/levels/batter/BatterCooker.h"

#include "game/reusables/ui/Animations.h"

namespace zest {
namespace {

enum class PotFrame { WithLadle = 1, WithoutLadle };
enum class LadleFrame { Level = 1, Pouring };

}  // namespace

BatterCooker::BatterCooker(levelStationAs& level, Machine machine, const Clip& plate, Hooks hooks)
    : _level(level),
      _machine(level.scene()[machine.name]),
      _freshFrame(machine.freshFrame),
      _plate(plate),
      _hooks(std::move(hooks)),
      _pot(level.scene()["mcCoca"]),
      _ladle(level.scene()["mcPolonic"]),
      _ladleParking(_ladle.position()),
      _batter(level.scene()["mcDropAparat"]),
      _stopButton(level.scene()["btStop"]),
      _bar(level, [this](bool on) {
          showPlaying(_level.scene()["mcFum"], on);
          _hooks.showHeat(on);
      }) {
    _bar.wireStopButton(_stopButton);
    // One batter at a time: the pot stays shut while a base is on the machine or the plate.
    const Condition noBase = [this] { return _base == Base::None; };
    level.wireWhile(noBase, _pot, [this] { downOalaCoca(); });
    // Keeps the batter in place until the bar has been halted.
    const Condition stopped = [this] { return _bar.halted(); };
    level.wireWhile(stopped, _batter, [this] { dragCoca(); });
}

// Batter still on the machine is not affected when the plate is cleared.
void BatterCooker::plateEmptied() {
    if (plated()) _base = Base::None;
}

void BatterCooker::stop() {
    _bar.release();
    parkLadle();
}

TutorialSteps BatterCooker::tutorialSteps() const {
    return {TutorialStep::drag(_pot, _machine), _bar.waitStep(), TutorialStep::press(_stopButton),
            TutorialStep::drag(_batter, _plate)};
}

void BatterCooker::downOalaCoca() {
    _pot.showFrame(PotFrame::WithoutLadle);
    _level.carry(_ladle, {{_machine, [this] { dropPolonic(); }}},
                 [this] { _pot.showFrame(PotFrame::WithLadle); });
}

void BatterCooker::dropPolonic() {
    // Set before the animation starts, so that no second ladle can be taken during the pouring.
    _base = Base::OnMachine;
    _ladle.showFrame(LadleFrame::Pouring);
    _ladle.setPosition(_level.scene()["mcLadleSpot"].position());
    _ladle.raise();
    _batter.setVisible(true);
    _level.playAlone(_batter, "finalCoca", [this] { finalAnimCoca(); });
}

// The bar starts only now, so pouring time does not count as cooking.
void BatterCooker::finalAnimCoca() {
    parkLadle();
    _bar.start(_batter, _freshFrame);
}

void BatterCooker::parkLadle() {
    _ladle.showFrame(LadleFrame::Level);
    _ladle.setPosition(_ladleParking);
}

void BatterCooker::dragCoca() {
    const Action serve = [this] {
        takeOff(Base::OnPlate);
        // Read after takeOff() has released the bar, so the doneness has to outlast release().
        _hooks.plated(_bar.doneness());
    };
    _level.carry(_batter, {{_plate, serve}, _level.binRule([this] { takeOff(Base::None); })});
}

// Both ways off the machine end here. None frees the pot at once, while OnPlate keeps it shut
// until plateEmptied().
void BatterCooker::takeOff(Base destination) {
    _base = destination;
    _bar.release();
    _batter.setVisible(false);
    // Puts the hidden clip back to its first frame, so the next pour does not show the cooked
    // batter.
    _batter.showFrame(1);
}

}  // namespace zest
