#include "platform/sdl/Tilt.h"

#include <array>

namespace zest {
namespace {

/// 1 for left, -1 for right, or 0.
int leaning(const Pointer& pointer) {
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    const int byKeys = keys[SDL_SCANCODE_LEFT] - keys[SDL_SCANCODE_RIGHT];
    if (byKeys != 0 || !pointer.isDown()) return byKeys;
    return pointer.position().x < kStage.centre().x ? 1 : -1;
}

}  // namespace

Tilt::Tilt() {
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
    for (int i = 0; i < SDL_NumSensors() && !_sensor; ++i) {
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) _sensor.reset(SDL_SensorOpen(i));
    }
    // While sensors are on, SDL polls instead of sleeping.
    if (!_sensor) SDL_QuitSubSystem(SDL_INIT_SENSOR);
}

double Tilt::read(const Pointer& pointer, SDL_Window* window) const {
    if (!_sensor) return kLean * leaning(pointer);

    // The sensor's axes are those of the device held upright.
    std::array<float, 2> pull{};
    SDL_SensorGetData(_sensor.get(), pull.data(), pull.size());
    const bool flipped =
        SDL_GetDisplayOrientation(SDL_GetWindowDisplayIndex(window)) == SDL_ORIENTATION_LANDSCAPE_FLIPPED;
    return (flipped ? pull[1] : -pull[1]) / SDL_STANDARD_GRAVITY;
}

}  // namespace zest
