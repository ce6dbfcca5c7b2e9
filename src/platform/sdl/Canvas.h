#pragma once

#include <functional>
#include <optional>

#include "platform/sdl/Painter.h"

namespace zest {

/// Puts frames on a renderer's screen with as little drawing as it can. It keeps a picture of the bottom of
/// the last frame in a texture: while little changes from frame to frame, the whole of it, retouched only in
/// those places; while the top moves over a bottom that stands still, as under a popup, just that bottom.
class Canvas {
public:
    /// The renderer must outlive the canvas.
    explicit Canvas(SDL_Renderer* renderer) : _renderer(renderer), _painter(renderer) {}

    /// Does nothing if the screen shows this list already.
    void show(DrawList list, Quality quality);
    /// What was shown is lost, or has the wrong size.
    void invalidate();
    /// Lets go of the textures that the last frame did not need.
    void dropUnseen() { _painter.dropUnseen(); }

private:
    /// Paints `list` in the kept picture, retouching it where it can, and copies that to the screen.
    void showFromSheet(const DrawList& list, const std::vector<Rect>& damage);
    /// Paints the top of `list` over the kept picture of its bottom, which it first paints if it must.
    void showOverBottom(const DrawList& list);
    /// Brings the kept bottom up to date where a little of it has changed. False if too much has.
    bool retouchBottom(const DrawList& list);
    /// Has `paint` draw on the sheet rather than on the screen.
    void onSheet(const std::function<void()>& paint);
    /// False if the renderer cannot.
    bool prepareSheet();

    SDL_Renderer* _renderer;
    Painter _painter;
    std::optional<DrawList> _shown;
    TextureHandle _sheet;
    std::size_t _kept = 0;  // so many sprites from the bottom of `_shown` are in the sheet
    int _calmFrames = 0;    // in a row, with little damage
};

}  // namespace zest
