#pragma once

#include <functional>
#include <optional>

#include "platform/sdl/Painter.h"

namespace zest {

/// Puts frames on what a renderer draws on, its window or a texture, with as little drawing as it can. It
/// keeps a picture of the bottom of the last frame in a texture, the sheet: at first the longest run of
/// sprites from the bottom that changed only a little, which may be the whole frame, and then also what comes
/// to stand still over it. Each frame retouches that picture where its sprites have changed, copies it to the
/// screen and draws the rest over it.
///
/// A bottom that begins with a sliding layer, such as a dragged map, follows it: the sheet rolls round by
/// whole pixels, and only what came into sight and what changed is drawn anew. What is left of the move, less
/// than a pixel, is kept as a lag, by which the layer is drawn on the sheet short of where it is.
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
    /// The most sprites from the bottom of `list` that differ only a little from those of the last frame.
    std::size_t calmBottom(const DrawList& list) const;
    /// The sheet then holds nothing that is used again.
    void forgetBottom();
    /// Adds to the kept bottom what stands still over it.
    void growBottom(const DrawList& list);
    /// Brings the kept bottom up to date where a little of it has changed, after its layer's move if it
    /// follows one. False if too much has.
    bool retouchBottom(const DrawList& list);
    /// Has `paint` draw the list on the sheet rather than on the screen, rolled round as the sheet is, and as
    /// it shows the list: the layer of the bottom short of where it is by the lag.
    void onSheet(const DrawList& list, const std::function<void(const DrawList&)>& paint);
    SDL_Point sheetSize() const;
    Point pixelsPerUnit() const;
    /// False if the renderer cannot.
    bool prepareSheet();

    SDL_Renderer* _renderer;
    Painter _painter;
    std::optional<DrawList> _shown;
    TextureHandle _sheet;
    std::size_t _kept = 0;    // so many sprites from the bottom of `_shown` are in the sheet
    int _restingFrames = 0;   // in a row, in which something over the kept bottom stood still
    SDL_Point _sheetStart{};  // the pixel of the sheet at the top left of the screen
    Point _lag;               // in units of the stage
};

}  // namespace zest
