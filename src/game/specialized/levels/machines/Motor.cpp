/*
 * Switches the machine's body, its turning part and its noise on and off together.
 */
#include "game/specialized/levels/machines/Motor.h"

#include "game/reusables/ui/Sounds.h"

namespace zest {
namespace {

constexpr int kIdleFrame = 1;

}  // namespace

// Owned by the level itself, not by `playTime` or `machineTime`, so the noise does not end or halt
// with those.
Motor::Motor(levelStationAs& level)
    : Owner(&level),
      _mcDozator(level.scene()["mcDozator"]),
      _mcRotate(level.scene()["mcRotate"]),
      _btStart(level.scene()["btStart"]) {
    lightButton(false);
}

void Motor::run(Frame look) {
    _mcDozator.showFrame(look);
    _mcDozator.raise();
    _mcRotate.play();
    _noise = playSound(sound::kDispenser);
}

void Motor::halt() {
    _mcDozator.showFrame(kIdleFrame);
    _mcRotate.showFrame(kIdleFrame);
    _noise.cancel();
}

}  // namespace zest
