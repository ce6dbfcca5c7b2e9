#include "bench/Showing.h"

#include <utility>

#include "bench/Gauges.h"
#include "platform/sdl/SdlAudio.h"

namespace zest::bench {
namespace {

/// SDL's dummy device has everything decoded and mixed as a real one does, and every machine has it.
std::unique_ptr<Audio> openUnheardAudio() {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    return openSdlAudio();
}

}  // namespace

Showing::Showing(int stepsPerFrame) : _audio(openUnheardAudio()) {
    tourist.player.options.audio = _audio.get();
    tourist.player.afterStep = [this, stepsPerFrame, steps = 0, releases = 0]() mutable {
        // The game asks the device that it runs on, and that is the driver's, which does not draw.
        if (const int asked = tourist.player.device.memoryReleases; asked != std::exchange(releases, asked)) {
            window.releaseMemory();
        }
        if (++steps % stepsPerFrame != 0) return;
        SDL_PumpEvents();
        window.show(tourist.player.runtime().stage());
    };
    tourist.arrive();
}

std::vector<double> Showing::framesOf(const Action& play) {
    std::vector<double> frames;
    const Action draw = tourist.player.afterStep;
    double last = nowMs();
    tourist.player.afterStep = [&] {
        draw();
        const double now = nowMs();
        frames.push_back(now - std::exchange(last, now));
    };
    play();
    tourist.player.afterStep = draw;
    return frames;
}

}  // namespace zest::bench
