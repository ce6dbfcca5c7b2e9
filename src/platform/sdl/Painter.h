#pragma once

#include <optional>

#include "engine/display/DrawList.h"
#include "engine/platform/Device.h"
#include "platform/sdl/TextureCache.h"
#include "platform/sdl/Typesetter.h"

namespace zest {

/// Draws the engine's lists with an SDL renderer, the stage stretched over its whole output. Pictures and
/// words are made at the density at which they are shown, so that they are sharp at any size of window.
class Painter {
public:
    /// The renderer must outlive the painter.
    explicit Painter(SDL_Renderer* renderer) : _renderer(renderer), _textures(renderer) {}

    /// Leaves presenting to the caller.
    void paint(const DrawList& list, Colour background = Colour::hex(0x000000));
    /// Medium quality draws without filtering.
    void setQuality(Quality quality) { _quality = quality; }

private:
    void paint(const Sprite& sprite);
    void clipTo(const Rect& window);
    const TextureCache::Entry& textureOf(const Picture& picture, double density);
    const TextureCache::Entry& textureOf(const Label& label, double density);
    const TextureCache::Entry& white();
    void copy(const Sprite& sprite, const Rect& rect, SDL_Texture* texture, bool opaque);

    SDL_Renderer* _renderer;
    TextureCache _textures;
    std::optional<Typesetter> _typesetter;
    Quality _quality = Quality::High;
    Point _stretch{1, 1};  // pixels to one unit of the stage
    Rect _window;
};

}  // namespace zest
