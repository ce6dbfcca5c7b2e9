#include "platform/sdl/DisplayLoss.h"

#include <SDL_syswm.h>

#include <atomic>
#include <string>

#include "engine/core/Log.h"

namespace zest {
namespace {

std::atomic<bool> lost = false;

void noteLoss(const std::string& what) {
    if (!lost.exchange(true)) logLine(what + ", so the game ends");
}

int noteBrokenConnection(Display*) {
    noteLoss("the connection to the display broke");
    return 0;
}

// Returning lets the call that found the connection broken return as well, and every later call on it
// return at once; the loop then ends at its next turn.
void goOnWithoutConnection(Display*, void*) {}

// The game itself makes no request that the server refuses, so a refusal means that the window, or the
// server's state behind it, has been taken away.
int noteRefusal(Display* display, XErrorEvent* error) {
    char reason[128] = "";
    XGetErrorText(display, error->error_code, reason, sizeof reason);
    noteLoss(std::string("the display refused a request (") + reason + ")");
    return 0;
}

}  // namespace

void watchDisplay(SDL_Window* window) {
    SDL_SysWMinfo system;
    SDL_VERSION(&system.version);
    if (!SDL_GetWindowWMInfo(window, &system) || system.subsystem != SDL_SYSWM_X11) return;
    XSetIOErrorHandler(noteBrokenConnection);
    XSetIOErrorExitHandler(system.info.x11.display, goOnWithoutConnection, nullptr);
    XSetErrorHandler(noteRefusal);
}

bool displayLost() {
    return lost;
}

}  // namespace zest
