#pragma once

#include <SDL.h>

namespace zest {

/// From now on, a display that goes away under the game is only noted, so that the game can end as it does
/// when its window is closed, with everything saved. Left to itself, the X library ends the process on the
/// spot when its connection to the server breaks, or when the server refuses a request because another
/// program has destroyed the window. Only X needs this: on Wayland, SDL itself turns a broken connection
/// into a request to quit.
void watchDisplay(SDL_Window* window);

/// Whether the display has gone.
bool displayLost();

}  // namespace zest
