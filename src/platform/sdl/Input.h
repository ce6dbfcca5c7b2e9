#pragma once

#include "engine/Runtime.h"
#include "platform/sdl/ButtonClock.h"
#include "platform/sdl/Window.h"

namespace zest {

/// Passes SDL's events on to the engine. A finger arrives as the left mouse button: SDL reports the first one
/// that way, and leaves out any more.
class Input {
public:
    Input(Runtime& runtime, Window& window) : _runtime(runtime), _window(window) {}

    void handle(const SDL_Event& event);

private:
    void handleButton(const SDL_MouseButtonEvent& event);
    void handleKey(const SDL_KeyboardEvent& event);
    void handleWindow(const SDL_WindowEvent& event);
    void setInFront(bool inFront);

    Runtime& _runtime;
    Window& _window;
    ButtonClock _buttonClock;
    bool _inFront = true;
};

}  // namespace zest
