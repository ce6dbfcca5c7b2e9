/*
 * Opens the window hidden, puts a renderer and a canvas on it, and shows it once the display is
 * being watched. A frame enters through show, which turns the stage into a draw list and hands it
 * to the canvas with the current quality. A request to release memory is merely noted, and is met
 * right after the next frame that gets that far.
 */
#include "platform/sdl/Window.h"

#include <utility>

#include "engine/core/Log.h"
#include "platform/Heap.h"
#include "platform/sdl/Bitmaps.h"
#include "platform/sdl/DisplayLoss.h"

namespace zest {
namespace {

constexpr int kWidth = static_cast<int>(kStage.width);
constexpr int kHeight = static_cast<int>(kStage.height);

SDL_Window* openHidden(Window::Mode mode) {
    SDL_Rect place{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight};
    Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE;
    if (mode == Window::Mode::FullScreen) {
        // Where no window manager grants full screen, the size alone does it.
        SDL_GetDisplayBounds(0, &place);
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    return SDL_CreateWindow("Zestoria", place.x, place.y, place.w, place.h, flags);
}

}  // namespace

// Making the renderer can replace the system's window, so it is shown only after that.
Window::Window(Mode mode)
    : _window(made(openHidden(mode), "open a window")),
      _renderer(made(SDL_CreateRenderer(_window.get(), -1, SDL_RENDERER_PRESENTVSYNC), "draw in the window")),
      _canvas(_renderer.get()) {
    SDL_SetWindowMinimumSize(_window.get(), kWidth / 4, kHeight / 4);
    watchDisplay(_window.get());
    SDL_ShowWindow(_window.get());
}

Date Window::date() const {
    return std::chrono::floor<Date::duration>(std::chrono::system_clock::now());
}

void Window::setKeepAwake(bool awake) {
    awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void Window::setQuality(Quality quality) {
    _quality = quality;
    // A picture that is on the screen already costs nothing to leave as fine as it is.
    if (quality == Quality::High) invalidate();
}

void Window::setPointerShown(bool shown) {
    SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
}

void Window::openLink(const std::string& url) {
    const bool onTheWeb = url.starts_with("https://") || url.starts_with("http://");
    if (!onTheWeb || SDL_OpenURL(url.c_str()) != 0) logLine("cannot open " + url);
}

void Window::show(const Clip& stage) {
    // Leaving here keeps _releaseMemory set, so a request made while the window is minimised waits
    // until it is back.
    if ((SDL_GetWindowFlags(_window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0) return;
    _canvas->show(drawList(stage), _quality);
    if (std::exchange(_releaseMemory, false)) {
        _canvas->dropUnseen();
        returnFreePages();
    }
}

void Window::setIcon(Bitmap icon) {
    SDL_SetWindowIcon(_window.get(), surfaceOver(icon).get());
}

void Window::setHandCursor(bool hand) {
    // _hand is null where the system offers no such cursor, and then the default one stands in.
    SDL_Cursor* wanted = hand && _hand ? _hand.get() : SDL_GetDefaultCursor();
    if (wanted != SDL_GetCursor()) SDL_SetCursor(wanted);
}

Point Window::toStage(int x, int y) const {
    // x and y must be in the window's own units, not in the pixels of a high-density display.
    // Starting from 1 keeps the division defined if the call writes nothing.
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(_window.get(), &width, &height);
    return {x * kStage.width / width, y * kStage.height / height};
}

}  // namespace zest
