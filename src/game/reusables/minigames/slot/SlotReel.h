#pragma once

#include "engine/display/Clip.h"
#include "game/rules/bonus/SlotMachine.h"

namespace zest {

/// The slot machine's strip of prizes, which rolls down past a ticking pointer.
class SlotReel final : private Owner {
public:
    SlotReel(Owner* parent, Clip& strip, Clip& pointer, Action onStop);

    void roll(ReelRoll roll);
    /// Puts the first cell under the pointer.
    void rewind();

private:
    void runPass(ReelRoll left, double firstTick);
    void runTo(int cell, Duration length, Action then);
    void tick();

    Clip& _strip;
    Clip& _pointer;
    Action _onStop;
    Job _rattle;
    double _tickY = 0;  // beyond which the strip next flicks the pointer
};

}  // namespace zest
