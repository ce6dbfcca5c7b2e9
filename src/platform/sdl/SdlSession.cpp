#include "platform/sdl/SdlSession.h"

#include <filesystem>

#include "engine/core/Owned.h"
#include "platform/sdl/MutedErrors.h"
#include "platform/sdl/SdlHandles.h"

namespace zest {

SdlSession::SdlSession() {
    // The environment overrides these hints.
#ifdef __LINUX__
    // Left to itself, SDL falls back to drawing where nobody can see.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland,kmsdrm");
#endif
    SDL_SetHint(SDL_HINT_APP_NAME, "Zestoria");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The main loop catches the signals that ask the game to end, and only the main loop.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");

    const MutedErrors quiet;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("there is no display to open a window on: ") + SDL_GetError());
    }
    // SDL starts with text input on, and an input method could then swallow the keys.
    SDL_StopTextInput();
}

SdlSession::~SdlSession() {
    SDL_Quit();
}

std::string findPackFolder() {
    const Owned<char, SDL_free> base(made(SDL_GetBasePath(), "find the game's own folder"));
    const std::filesystem::path beside = std::filesystem::path(base.get()) / "packs";
    const std::filesystem::path installed = std::filesystem::path(base.get()) / "../share/zestoria/packs";
    std::error_code ignored;
    return !exists(beside, ignored) && exists(installed, ignored) ? installed : beside;
}

}  // namespace zest
