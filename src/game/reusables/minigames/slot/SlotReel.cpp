/*
 * Rolls the strip as a chain of tweens: whole passes first, each starting from a rewound strip,
 * then a last run to the drawn cell, which stops the rattle and reports to the owner. During each
 * tween, tick flicks the pointer as cells go by.
 */
#include "game/reusables/minigames/slot/SlotReel.h"

#include "game/reusables/ui/Animations.h"
#include "game/reusables/ui/Sounds.h"

namespace zest {
namespace {

constexpr double kFirstCellY = -805;
constexpr double kCellPitch = 65;
constexpr double kFirstTick = 10;  // the pointer answers as soon as the strip moves
/// The strip repeats itself, so the cell after the last looks like the first.
constexpr int kWholePass = kSlotPrizes.size();

}  // namespace

SlotReel::SlotReel(Owner* parent, Clip& strip, Clip& pointer, Action onStop)
    : Owner(parent), _strip(strip), _pointer(pointer), _onStop(std::move(onStop)) {}

void SlotReel::roll(ReelRoll roll) {
    runPass(roll, kFirstTick);
}

void SlotReel::rewind() {
    _strip.setY(kFirstCellY);
}

void SlotReel::runPass(ReelRoll left, double firstTick) {
    rewind();
    _tickY = kFirstCellY + firstTick;
    if (!_rattle.active()) _rattle = playSound(sound::kReel);

    // A roll of 2 passes and cell 3 takes two passes of 1s and then 0.3s, and stops at -805 + 3 *
    // 65 = -610.
    if (left.passes > 0) {
        runTo(kWholePass, 1s, [this, left] { runPass({left.passes - 1, left.cell}, kCellPitch); });
    } else {
        runTo(left.cell, left.cell * 0.1s, [this] {
            _rattle.cancel();
            _onStop();
        });
    }
}

void SlotReel::runTo(int cell, Duration length, Action then) {
    tween(_strip, {.y = kFirstCellY + cell * kCellPitch}, length,
          {.ease = Ease::Linear, .onUpdate = [this] { tick(); }, .onEnd = std::move(then)});
}

void SlotReel::tick() {
    if (_strip.y() <= _tickY) return;
    // Counted from where the strip is now, so an update that skips several cells flicks the
    // pointer just once.
    _tickY = _strip.y() + kCellPitch;
    trigger(_pointer);
}

}  // namespace zest
