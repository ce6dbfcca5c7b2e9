#pragma once

#include <SDL.h>

#include <optional>

#include "engine/core/Time.h"

namespace zest {

/// Tells when a mouse button really moved. SDL stamps an event as it fetches it, so one slow frame would turn
/// a quick tap into a long press. X11 stamps it as it happens, and its own event comes just ahead of SDL's.
class ButtonClock {
public:
    /// Asks SDL to pass the window system's events on.
    ButtonClock();

    void note(const SDL_SysWMEvent& event);
    Duration timeOf(const SDL_MouseButtonEvent& event);

private:
    std::optional<Uint32> _noted;
};

}  // namespace zest
