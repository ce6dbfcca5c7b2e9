#pragma once

#include <functional>

namespace zest {

class Runtime;
class Window;

/// Runs the app in real time until it ends itself, its window is closed, its display goes or a signal asks it
/// to end; then shuts it down. Between steps it sleeps. Throws the reason if the app has failed.
/// `afterFrame` may be empty.
void runMainLoop(Runtime& runtime, Window& window, const std::function<void(Runtime&)>& afterFrame);

}  // namespace zest
