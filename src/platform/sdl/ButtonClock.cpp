/*
 * Holds the X11 time of a button event from `note` until `timeOf` takes it, and falls back on
 * SDL's own stamp.
 */
#include "platform/sdl/ButtonClock.h"

#include <SDL_syswm.h>

#include <utility>

namespace zest {

ButtonClock::ButtonClock() {
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

void ButtonClock::note([[maybe_unused]] const SDL_SysWMEvent& event) {
    // Any other system event clears the time too, so an old one cannot reach a later click.
    _noted.reset();
#ifdef SDL_VIDEO_DRIVER_X11
    if (event.msg->subsystem != SDL_SYSWM_X11) return;
    const XEvent& native = event.msg->msg.x11.event;
    if (native.type == ButtonPress || native.type == ButtonRelease) _noted = native.xbutton.time;
#endif
}

Duration ButtonClock::timeOf(const SDL_MouseButtonEvent& event) {
    return std::chrono::milliseconds(std::exchange(_noted, {}).value_or(event.timestamp));
}

}  // namespace zest
