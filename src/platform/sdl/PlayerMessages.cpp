#include "platform/sdl/PlayerMessages.h"

#include <SDL.h>
#include <pthread.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <csignal>
#include <cstdlib>
#include <mutex>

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

/// SDL shows a box from a process that it forks, and waits for it. That process is made to go when the game
/// does, however the game ends, and it tells the game its number, so that a signal to end can close it.
class BoxProcess {
public:
    /// While one lives, the next fork is the box's.
    BoxProcess() {
        static std::once_flag registered;
        std::call_once(registered, [] {
            void* memory =
                mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
            if (memory != MAP_FAILED) shared.store(new (memory) Shared);
            pthread_atfork(noteTheGame, nullptr, inTheBox);
        });
        showing = true;
    }
    BoxProcess(const BoxProcess&) = delete;
    BoxProcess& operator=(const BoxProcess&) = delete;
    ~BoxProcess() {
        showing = false;
        if (Shared* both = shared.load()) both->box = 0;
    }

    /// This box and any after it. Safe in a signal handler.
    static void close() {
        Shared* both = shared.load();
        if (!both) return;
        both->closed = true;
        if (const pid_t box = both->box; box > 0) kill(box, SIGKILL);
    }

private:
    /// What the game and the box's process both see. Each writes its own field before it reads the other's,
    /// so a box that starts as the game is asked to end either is killed or ends itself.
    struct Shared {
        std::atomic<pid_t> box = 0;
        std::atomic<bool> closed = false;
    };

    static void noteTheGame() { game = getpid(); }

    static void inTheBox() {
        if (!showing) return;
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != game) _exit(EXIT_FAILURE);  // the game ended before that took hold
        Shared* both = shared.load();
        if (!both) return;
        both->box = getpid();
        if (both->closed) _exit(EXIT_FAILURE);
    }

    static inline std::atomic<Shared*> shared = nullptr;
    static inline pid_t game = 0;
    static inline bool showing = false;
};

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
    const BoxProcess process;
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

void closeShownBox() {
    BoxProcess::close();
}

}  // namespace zest
