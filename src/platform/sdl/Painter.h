#pragma once

#include <optional>

#include "engine/display/DrawList.h"
#include "engine/platform/Device.h"
#include "platform/sdl/SpriteTextures.h"

namespace zest {

/// Draws the engine's lists with an SDL renderer, the stage stretched over its whole output.
class Painter {
public:
    /// The renderer must outlive the painter.
    explicit Painter(SDL_Renderer* renderer) : _renderer(renderer) {}

    /// Leaves presenting to the caller.
    void paint(const DrawList& list, Colour background = Colour::hex(0x000000));
    /// Draws only these parts of the stage, on black, and leaves the rest as it is.
    void retouch(const DrawList& list, const std::vector<Rect>& areas);
    /// Medium quality draws without filtering.
    void setQuality(Quality quality) { _quality = quality; }

private:
    /// Starts a frame, and gives the texture of each sprite.
    std::vector<const TextureCache::Entry*> prepare(const DrawList& list);
    void paint(const Sprite& sprite, const TextureCache::Entry& entry);
    /// False if that leaves no pixel to draw on.
    bool clipTo(const Rect& window);

    SDL_Renderer* _renderer;
    std::optional<SpriteTextures> _textures;  // made with the first list, which brings the font
    Quality _quality = Quality::High;
    Point _stretch{1, 1};  // pixels to one unit of the stage
};

}  // namespace zest
