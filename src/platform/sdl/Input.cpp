/*
 * Turns each SDL event into a call on the runtime, its pointer or the window, and lets other kinds
 * pass unheeded. Positions are converted to the stage on the way. The button clock is fed the
 * system's own messages and is asked for the time of each left button event.
 */
#include "platform/sdl/Input.h"

namespace zest {

void Input::handle(const SDL_Event& event) {
    Pointer& pointer = _runtime.pointer();
    switch (event.type) {
        case SDL_SYSWMEVENT: return _buttonClock.note(event.syswm);
        case SDL_MOUSEMOTION:
            return pointer.move(_window.toStage(event.motion.x, event.motion.y),
                                std::chrono::milliseconds(event.motion.timestamp));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return handleButton(event.button);
        // Rolling up counts as positive, rolling right as negative: y 0 with x 1 turns by -1.
        case SDL_MOUSEWHEEL: return pointer.turnWheel(event.wheel.preciseY - event.wheel.preciseX);
        case SDL_KEYDOWN: return handleKey(event.key);
        case SDL_WINDOWEVENT: return handleWindow(event.window);
        case SDL_APP_WILLENTERBACKGROUND: return setInFront(false);
        case SDL_APP_DIDENTERFOREGROUND: return setInFront(true);
        case SDL_RENDER_TARGETS_RESET: return _window.invalidate();
        // Here the textures themselves are lost, not just what was drawn on them.
        case SDL_RENDER_DEVICE_RESET: return _window.resetCanvas();
        case SDL_APP_TERMINATING:
        case SDL_QUIT: return _runtime.quit();
    }
}

void Input::handleButton(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) return;
    Pointer& pointer = _runtime.pointer();
    const Point position = _window.toStage(event.x, event.y);
    const Duration time = _buttonClock.timeOf(event);
    if (event.state == SDL_PRESSED) return pointer.press(position, time);
    pointer.release(position, time);
    // A lifted finger no longer hovers over anything; the release comes first, so that the press
    // has ended by then.
    if (event.which == SDL_TOUCH_MOUSEID) pointer.leave();
}

void Input::handleKey(const SDL_KeyboardEvent& event) {
    const SDL_Keycode key = event.keysym.sym;
    if (!event.repeat && (key == SDLK_ESCAPE || key == SDLK_AC_BACK)) _runtime.pressBack();
}

void Input::handleWindow(const SDL_WindowEvent& event) {
    // A window that has only lost the focus can still be seen, so the game stays as it is.
    const Uint32 flags = SDL_GetWindowFlags(SDL_GetWindowFromID(event.windowID));
    setInFront((flags & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0);

    switch (event.event) {
        case SDL_WINDOWEVENT_LEAVE: return _runtime.pointer().leave();
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: return _window.invalidate();
    }
}

void Input::setInFront(bool inFront) {
    // Window events and app events both report here, often with the same answer, so only changes
    // are passed on. As `_inFront` begins true, a first report of true does nothing.
    if (std::exchange(_inFront, inFront) != inFront) _runtime.setInFront(inFront);
}

}  // namespace zest
