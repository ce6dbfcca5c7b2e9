#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <variant>

#include "engine/display/DrawList.h"
#include "engine/platform/Device.h"
#include "platform/sdl/SpriteTextures.h"

namespace zest {

/// A picture of the size of the whole output, rolled round: its pixel at `start` goes at the top left, and
/// what lies above and left of it comes back at the bottom and the right.
struct RolledPicture {
    SDL_Texture* texture = nullptr;
    SDL_Point start{};
};

/// Which of a list's sprites to paint, from the bottom, and what they go on: a flat colour, a picture or, if
/// neither, what the output holds already.
struct PaintSpan {
    std::size_t begin = 0;
    std::size_t end = SIZE_MAX;
    std::variant<std::monostate, Colour, RolledPicture> background = Colour::hex(0x000000);
};

/// Draws the engine's lists with an SDL renderer, a part of the stage, its view, stretched over its whole
/// output.
class Painter {
public:
    /// The renderer must outlive the painter. Pictures and words are made no finer than `finest` pixels to a
    /// unit of the stage, however fine the output.
    explicit Painter(SDL_Renderer* renderer, const Rect& view = kStage, double finest = HUGE_VAL)
        : _renderer(renderer), _view(view), _finest(finest) {}

    /// Leaves presenting to the caller.
    void paint(const DrawList& list, const PaintSpan& span = {});
    /// Draws only these parts of the stage, on black, and leaves the rest as it is. Only the sprites below
    /// `end` are drawn.
    void retouch(const DrawList& list, const std::vector<Rect>& areas, std::size_t end = SIZE_MAX);
    /// Draws all so many pixels further right and down, and nothing outside the output.
    void setOffset(SDL_Point offset) { _offset = offset; }
    /// Medium quality draws without filtering.
    void setQuality(Quality quality) { _quality = quality; }
    /// Lets go of the textures that the last list did not need.
    void dropUnseen() {
        if (_textures) _textures->dropUnseen();
    }

private:
    /// Starts a frame, and gives the texture of each sprite.
    std::vector<const TextureCache::Entry*> prepare(const DrawList& list);
    /// How dark each sprite from `begin` to `end` is to be drawn, and last what they go on, or zero for a
    /// veil: a black fill over the whole view. A veil darkens all under it by its alpha, and so darkening
    /// what is drawn under it gives the same pixels for a pass fewer over the whole view.
    std::vector<double> shadesUnderVeils(const DrawList& list, std::size_t begin, std::size_t end) const;
    void paint(const Sprite& sprite, const TextureCache::Entry& entry, double shade);
    void copyRolled(const RolledPicture& picture);
    /// False if that leaves no pixel to draw on.
    bool clipTo(const Rect& window);

    SDL_Renderer* _renderer;
    Rect _view;
    double _finest;
    std::optional<SpriteTextures> _textures;  // made with the first list, which brings the font
    Quality _quality = Quality::High;
    Point _stretch{1, 1};  // pixels to one unit of the stage
    SDL_Point _output{};   // its size in pixels
    SDL_Point _offset{};
};

}  // namespace zest
