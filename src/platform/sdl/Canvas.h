#pragma once

#include <optional>

#include "platform/sdl/Painter.h"

namespace zest {

/// Puts frames on a renderer's screen with as little drawing as it can. While little changes from frame to
/// frame, it keeps the picture in a texture and retouches only those places.
class Canvas {
public:
    /// The renderer must outlive the canvas.
    explicit Canvas(SDL_Renderer* renderer) : _renderer(renderer), _painter(renderer) {}

    /// Does nothing if the screen shows this list already.
    void show(DrawList list, Quality quality);
    /// What was shown is lost, or has the wrong size.
    void invalidate();

private:
    /// False if the renderer cannot.
    bool prepareSheet();

    SDL_Renderer* _renderer;
    Painter _painter;
    std::optional<DrawList> _shown;
    TextureHandle _sheet;
    int _calmFrames = 0;  // in a row, with little damage
};

}  // namespace zest
