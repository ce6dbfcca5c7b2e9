#pragma once

#include "engine/display/Clip.h"

namespace zest {

/// The slot machine's lever. It goes down a notch at a time as the pointer drags it, and springs back when
/// it is let go or has reached the bottom.
class SlotLever final : private Owner {
public:
    /// `onPulled` runs when it reaches the bottom, and `onRest` whenever it is up again.
    SlotLever(Owner* parent, Clip& lever, Action onPulled, Action onRest);

    /// The pointer has just pressed it.
    void grab();

private:
    void follow();
    void springBack();

    Clip& _lever;
    Action _onPulled;
    Action _onRest;
    double _notchY = 0;  // how far down the stage the pull had come at the last notch
};

}  // namespace zest
