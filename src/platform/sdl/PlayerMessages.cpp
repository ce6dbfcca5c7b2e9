#include "platform/sdl/PlayerMessages.h"

#include <SDL.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>

#include "engine/core/Log.h"
#include "platform/sdl/MutedErrors.h"

namespace zest {
namespace {

/// A terminal shows the stream already, and under CI nobody could close a box.
bool boxWanted() {
    const char* automated = std::getenv("CI");
    return !isatty(STDERR_FILENO) && !(automated && *automated);
}

/// Brown on cream, with a gold button, where the system lets the game choose.
constexpr SDL_MessageBoxColorScheme kColours{{
    {0xff, 0xf8, 0xec},
    {0x4a, 0x24, 0x18},
    {0x4a, 0x24, 0x18},
    {0xff, 0xc4, 0x2e},
    {0xff, 0x9d, 0x2e},
}};

void showBox(Uint32 kind, const char* title, const std::string& line) {
    if (line.empty() || !boxWanted()) return;
    std::string text = line + ".";
    text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    const SDL_MessageBoxButtonData ok{
        SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "OK"};
    const SDL_MessageBoxData box{kind, nullptr, title, text.c_str(), 1, &ok, &kColours};
    int pressed = 0;
    // Where there is no display, there is no box, and the reason is on the stream already.
    const MutedErrors quiet;
    SDL_ShowMessageBox(&box, &pressed);
}

}  // namespace

void tellFault(const std::string& line) {
    logLine(line);
    showBox(SDL_MESSAGEBOX_ERROR, "Zestoria: error", line);
}

void tellWarning(const std::string& line) {
    logWarning(line);
    showBox(SDL_MESSAGEBOX_WARNING, "Zestoria: warning", line);
}

}  // namespace zest
