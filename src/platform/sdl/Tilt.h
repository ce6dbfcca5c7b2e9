#pragma once

#include <SDL.h>

#include "engine/core/Owned.h"
#include "engine/display/Pointer.h"

namespace zest {

/// How the device is tilted. Where there is no accelerometer, the player leans it with the arrow keys, or by
/// holding the pointer in one half of the stage.
class Tilt {
public:
    /// What a key is worth, in g: enough to reach the catch game's fastest drops from the far end.
    static constexpr double kLean = 0.17;

    Tilt();

    bool hasAccelerometer() const { return _sensor != nullptr; }
    /// In g; positive when the left side is lower.
    double read(const Pointer& pointer, SDL_Window* window) const;

private:
    Owned<SDL_Sensor, SDL_SensorClose> _sensor;
};

}  // namespace zest
