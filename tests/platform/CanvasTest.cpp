#include "platform/sdl/Canvas.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#include "platform/sdl/SdlSession.h"
#include "support/Process.h"

namespace zest {
namespace {

constexpr int kWidth = 2048;  // two pixels to a unit of the stage
constexpr int kHeight = 1200;

/// A renderer with a graphics driver, not SDL's own, on a display of its own that has no graphics card.
class CanvasOnScreen : public testing::Test {
protected:
    void SetUp() override {
#ifdef __SANITIZE_ADDRESS__
        // The graphics driver keeps memory to the end, which is not the canvas's leak.
        __lsan_disable();
#endif
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(45);
        while (!_server.output().ends_with('\n') && _server.running() &&
               std::chrono::steady_clock::now() < limit) {
        }
        ASSERT_TRUE(_server.output().ends_with('\n')) << "no display";
        setenv("DISPLAY", (":" + std::to_string(std::stoi(_server.output()))).c_str(), 1);
        _session.emplace();
        _window.reset(SDL_CreateWindow("Canvas", 0, 0, 64, 64, SDL_WINDOW_HIDDEN));
        ASSERT_TRUE(_window);
        _renderer.reset(
            SDL_CreateRenderer(_window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE));
        ASSERT_TRUE(_renderer);
    }

    void TearDown() override {
#ifdef __SANITIZE_ADDRESS__
        __lsan_enable();
#endif
    }

    /// The pixels of a texture that stands in for the screen.
    std::vector<std::uint32_t> pixelsOf(SDL_Texture* screen) const {
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kWidth) * kHeight);
        SDL_SetRenderTarget(_renderer.get(), screen);
        SDL_RenderReadPixels(_renderer.get(), nullptr, SDL_PIXELFORMAT_RGB888, pixels.data(), kWidth * 4);
        return pixels;
    }

    TextureHandle screen() const {
        return TextureHandle{SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_RGB888,
                                               SDL_TEXTUREACCESS_TARGET, kWidth, kHeight)};
    }

    Process _server{{"sh", "-c", "exec Xvfb -displayfd 1 -noreset -screen 0 640x480x24 2>/dev/null"}};
    std::optional<SdlSession> _session;
    Owned<SDL_Window, SDL_DestroyWindow> _window;
    RendererHandle _renderer;
};

Sprite block(Colour colour, const Rect& rect, Point at, int layer, double alpha = 1) {
    return {.look = colour,
            .rect = rect,
            .transform = {.position = at},
            .alpha = alpha,
            .window = kStage,
            .layer = layer};
}

/// A map that slides under a plate that stays: its ground, blocks on it, one that blinks, and one that comes
/// into sight from far off.
DrawList mapAt(Point at, int frame, bool veiled = false) {
    DrawList list{.layers = {{.position = at}}};
    list.sprites = {
        block(Colour::hex(0xe0c090), {-600, -600, 2200, 1800}, at, 1),
        block(Colour::hex(0x2080c0), {100, 80, 300, 150}, at, 1),
        block(Colour::hex(0xc03030), {500, 300, 320, 180}, at, 1),
        block(Colour::hex(0x30a040), {250, 200, 400, 200}, at, 1, 0.5),
        block(frame % 2 == 0 ? Colour::hex(0xffd000) : Colour::hex(0x8000ff), {700, 60, 120, 90}, at, 1),
        block(Colour::hex(0x503020), {1200, 650, 200, 120}, at, 1),
        block(Colour::hex(0xffffff), {20, 20, 200, 60}, {}, 0, 0.75),
    };
    if (veiled) list.sprites.push_back(block(Colour::hex(0x000000), kStage, {}, 0, 0.5));
    std::erase_if(list.sprites, [](const Sprite& sprite) {
        return sprite.transform.apply(sprite.rect).intersection(kStage).empty();
    });
    return list;
}

/// Whether the two pictures differ nowhere by more than rounding: a veil that joins what is kept is blended
/// there, and elsewhere what lies under it is darkened instead.
bool alike(const std::vector<std::uint32_t>& one, const std::vector<std::uint32_t>& other) {
    for (std::size_t i = 0; i < one.size(); ++i) {
        for (const int shift : {0, 8, 16}) {
            if (std::abs(static_cast<int>(one[i] >> shift & 0xff) -
                         static_cast<int>(other[i] >> shift & 0xff)) > 2)
                return false;
        }
    }
    return true;
}

TEST_F(CanvasOnScreen, ASlidingMapLooksAsIfDrawnAfreshInEveryFrame) {
    const TextureHandle shown = screen();
    const TextureHandle fresh = screen();
    Painter painter(_renderer.get());
    // Whole pixels of the screen each way, then standing while it blinks, long enough for the plate to join
    // what is kept, then off again.
    std::vector<Point> moves{{0, 0}, {0, 0}, {7, 0}, {0, -5.5}, {-13, 9}, {3.5, 3.5}, {-40, -60}, {0, 0}};
    moves.insert(moves.end(), 70, Point{});
    moves.insert(moves.end(), {{20, 0}, {0, 31}, {-250, -120}, {-250, -100}, {0, 0}});
    for (const bool veiled : {false, true}) {
        Canvas canvas(_renderer.get());
        Point at{};
        for (std::size_t frame = 0; frame < moves.size(); ++frame) {
            at = at + moves[frame];
            const DrawList list = mapAt(at, static_cast<int>(frame), veiled);
            SDL_SetRenderTarget(_renderer.get(), shown.get());
            canvas.show(list, Quality::High);
            SDL_SetRenderTarget(_renderer.get(), fresh.get());
            painter.paint(list);
            ASSERT_TRUE(alike(pixelsOf(shown.get()), pixelsOf(fresh.get())))
                << "frame " << frame << (veiled ? " under a veil" : "");
        }
    }
}

}  // namespace
}  // namespace zest
