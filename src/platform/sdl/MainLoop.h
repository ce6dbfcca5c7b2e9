#pragma once

#include <functional>

namespace zest {

class Runtime;
class Window;

/// While one lives, a signal to end (hang-up, interrupt, terminate) closes a message box that waits and asks
/// the main loop to end, so that the game ends in good order, even if it comes before the loop has begun.
/// Before and after, such a signal ends the process at once, with the box.
class CaughtSignals {
public:
    CaughtSignals();
    CaughtSignals(const CaughtSignals&) = delete;
    CaughtSignals& operator=(const CaughtSignals&) = delete;
    ~CaughtSignals();
};

/// Runs the app in real time until it ends itself, its window is closed, its display goes or a signal caught
/// by `CaughtSignals` asks it to end; then shuts it down. Between steps it sleeps. Throws the reason if the
/// app has failed. `afterFrame` may be empty.
void runMainLoop(Runtime& runtime, Window& window, const std::function<void(Runtime&)>& afterFrame);

}  // namespace zest
