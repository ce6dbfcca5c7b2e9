/*
 * Draws a fixed scene in a full-screen SDL window and prints what it cost as one JSON object.
 * Building the scene object brings up SDL, the window, the renderer and two textures, and main
 * draws one frame before it measures. With the argument "start", the time after that frame is the
 * whole result; otherwise the drawing is timed flat out and then at the pace of kStep. Failures
 * reach main as exceptions, which it prints before it returns 1.
 */
#include <iostream>
#include <nlohmann/json.hpp>
#include <thread>

#include "bench/Gauges.h"
#include "platform/sdl/SdlHandles.h"

// The floor: the least that any SDL game of this kind costs. It links SDL alone and loads nothing.

namespace zest::bench {
namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kSprites = 100;
constexpr int kSpriteSide = 128;   // a little finer than it is shown, so that it is filtered
constexpr float kShownSide = 120;  // 64 stage pixels on the screen

/// A full-screen window that draws one backdrop and a hundred moving sprites.
class Floor {
public:
    Floor() {
        SDL_SetTextureBlendMode(_sprite.get(), SDL_BLENDMODE_BLEND);
        SDL_ShowWindow(_window.get());
    }

    void draw() {
        SDL_PumpEvents();
        SDL_RenderCopy(_renderer.get(), _backdrop.get(), nullptr, nullptr);
        ++_frame;
        for (int i = 0; i < kSprites; ++i) {
            // The remainder by 1800 keeps the whole sprite on the screen: sprite 11 on frame 1 is
            // at 1903 + 1.3, which wraps to x = 104.3.
            const SDL_FRect place{static_cast<float>(std::fmod(i * 173 + _frame * 1.3, kWidth - kShownSide)),
                                  static_cast<float>(std::fmod(i * 97 + _frame * 0.7, kHeight - kShownSide)),
                                  kShownSide, kShownSide};
            SDL_RenderCopyF(_renderer.get(), _sprite.get(), nullptr, &place);
        }
        SDL_RenderPresent(_renderer.get());
    }

private:
    static SDL_Window* openWindow() {
        SDL_Rect screen{};
        // The tests run in this order because the bounds can be asked for only once video is up,
        // and the size means something only if that call succeeded.
        if (SDL_Init(SDL_INIT_VIDEO) != 0 || SDL_GetDisplayBounds(0, &screen) != 0 || screen.w != kWidth ||
            screen.h != kHeight) {
            throw std::runtime_error("the screen is not 1920 by 1080; without DISPLAY, bench makes its own");
        }
        return SDL_CreateWindow("Floor", screen.x, screen.y, kWidth, kHeight,
                                SDL_WINDOW_HIDDEN | SDL_WINDOW_FULLSCREEN_DESKTOP);
    }

    TextureHandle pattern(int width, int height) const {
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
        std::uint32_t next = 0;
        // The step is added before the store, so the first pixel is 0x01030507 and the second
        // 0x02060A0E. Alpha, the top byte, varies too, and unsigned overflow just wraps.
        for (std::uint32_t& pixel : pixels) pixel = next += 0x01030507;
        TextureHandle texture{made(SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_ARGB8888,
                                                     SDL_TEXTUREACCESS_STATIC, width, height),
                                   "make a texture")};
        SDL_UpdateTexture(texture.get(), nullptr, pixels.data(), width * 4);
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
        return texture;
    }

    // Declaration order is construction order: the renderer needs the window, and pattern() needs
    // the renderer. Destruction runs backwards, so the textures go first.
    Owned<SDL_Window, SDL_DestroyWindow> _window{made(openWindow(), "open a window")};
    RendererHandle _renderer{made(SDL_CreateRenderer(_window.get(), -1, 0), "draw in the window")};
    TextureHandle _backdrop = pattern(2048, 1200);
    TextureHandle _sprite = pattern(kSpriteSide, kSpriteSide);
    int _frame = 0;
};

Figures measureDrawing(Floor& floor) {
    constexpr int kFrames = 600;
    std::vector<double> frames(kFrames);
    for (double& length : frames) {
        const double before = nowMs();
        floor.draw();
        length = nowMs() - before;
    }
    const double cpuShare = cpuShareOf([&floor] {
        const auto start = std::chrono::steady_clock::now();
        // Each wake-up time counts from the start and not from the last frame, so one late frame
        // does not push back the rest.
        for (int step = 1; step <= 3 * kStepsPerSecond; ++step) {
            floor.draw();
            std::this_thread::sleep_until(start + step * kStep);
        }
    });
    return {{"medianFrameMs", percentile(frames, 50)},
            {"slowFrameMs", percentile(frames, 99)},
            {"cpuShare", cpuShare},
            {"peakMb", peakResidentMb()}};
}

}  // namespace
}  // namespace zest::bench

int main(int argc, char** argv) try {
    using namespace zest::bench;
    const bool onlyStart = argc > 1 && std::string_view(argv[1]) == "start";
    Floor floor;
    floor.draw();
    std::cout << nlohmann::json(onlyStart ? Figures{{"readyAtMs", nowMs()}} : measureDrawing(floor)) << '\n';
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
