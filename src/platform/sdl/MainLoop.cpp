#include "platform/sdl/MainLoop.h"

#include <atomic>
#include <cmath>
#include <csignal>
#include <cstdlib>

#include "engine/core/Log.h"
#include "platform/sdl/DisplayLoss.h"
#include "platform/sdl/Input.h"
#include "platform/sdl/Pacer.h"
#include "platform/sdl/PlayerMessages.h"

namespace zest {
namespace {

std::atomic<bool> askedToEnd = false;

constexpr int kSignalsToEnd[] = {SIGHUP, SIGINT, SIGTERM};

Duration now() {
    return std::chrono::steady_clock::now().time_since_epoch();
}

/// Handles the events that are waiting, and those that come before `moment`.
void handleEventsUntil(Duration moment, Input& input) {
    const auto millisecondsLeft = [moment] {
        return static_cast<int>(std::ceil(std::max((moment - now()) / 1ms, 0.0)));
    };
    SDL_Event event;
    while (SDL_WaitEventTimeout(&event, millisecondsLeft()) != 0) input.handle(event);
}

void play(Runtime& runtime, Window& window, const std::function<void(Runtime&)>& afterFrame) {
    Input input(runtime, window);
    // The first frame takes long to draw, so the steps that pass until the title is up come before it.
    Pacer pacer(now() - Pacer::kMostStepsAtOnce * kStep);
    while (!runtime.ending() && !askedToEnd && !displayLost()) {
        handleEventsUntil(pacer.nextStep(), input);
        runtime.setTilt(window.tilt(runtime.pointer()));
        for (int steps = pacer.stepsAt(now()); steps > 0 && !runtime.ending(); --steps) runtime.step();
        window.setHandCursor(runtime.pointer().hoveredButton() != nullptr);
        window.show(runtime.stage());
        if (afterFrame) afterFrame(runtime);
    }
}

}  // namespace

CaughtSignals::CaughtSignals() {
    for (const int signal : kSignalsToEnd) {
        std::signal(signal, [](int) {
            askedToEnd = true;
            closeShownBox();
        });
    }
    std::signal(SIGPIPE, SIG_IGN);
}

CaughtSignals::~CaughtSignals() {
    for (const int signal : kSignalsToEnd) std::signal(signal, SIG_DFL);
}

void runMainLoop(Runtime& runtime, Window& window, const std::function<void(Runtime&)>& afterFrame) {
    try {
        play(runtime, window, afterFrame);
    } catch (const std::exception& error) {
        runtime.fail(error.what());
    }
    runtime.shutDown();
    if (displayLost()) {
        // Everything is saved now, and SDL would wait for ever on the display to take the window down.
        if (runtime.failure()) logLine(*runtime.failure());
        std::_Exit(runtime.failure() ? EXIT_FAILURE : EXIT_SUCCESS);
    }
    if (runtime.failure()) throw std::runtime_error(*runtime.failure());
}

}  // namespace zest
