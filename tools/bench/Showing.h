#pragma once

#include <vector>

#include "bench/Tourist.h"
#include "platform/sdl/SdlSession.h"
#include "platform/sdl/Window.h"

namespace zest::bench {

/// A tourist's game in the real window, with the real mixer. It runs on the virtual clock, so one frame
/// follows another without a pause.
class Showing {
    SdlSession _session;
    std::unique_ptr<Audio> _audio;

public:
    /// Goes as far as the lobby.
    explicit Showing(int stepsPerFrame = 1);

    /// The milliseconds that each frame of `play` takes: its input, its step and its drawing.
    std::vector<double> framesOf(const Action& play);

    Window window{Window::Mode::FullScreen};
    Tourist tourist;
};

}  // namespace zest::bench
