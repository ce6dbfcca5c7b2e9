#pragma once

#include <vector>

#include "engine/display/DrawList.h"
#include "platform/sdl/TextureCache.h"
#include "platform/sdl/Typesetter.h"

namespace zest {

/// Finds or makes the texture of each sprite. Pictures and words are made at the density at which they are
/// shown, so that they are sharp at any size of window.
class SpriteTextures {
public:
    SpriteTextures(SDL_Renderer* renderer, std::shared_ptr<const PackedFile> font)
        : _cache(renderer), _typesetter(std::move(font)) {}

    /// One for each sprite, good until the next call. `stretch` is pixels to one unit of the stage.
    std::vector<const TextureCache::Entry*> of(const std::vector<Sprite>& sprites, Point stretch);
    /// Lets go of those that the last call did not give.
    void dropUnseen() { _cache.dropUnseen(); }

private:
    /// A texture that waits for its picture's pixels.
    struct NewPicture {
        const TextureCache::Entry* entry;
        std::shared_ptr<const Picture> picture;
        int halvings;
    };

    /// Only adds the texture: the pixels of all new pictures are unpacked together.
    const TextureCache::Entry& make(std::uint64_t key, const std::shared_ptr<const Picture>& picture,
                                    double density);
    const TextureCache::Entry& make(std::uint64_t key, const Label& label, double density);
    const TextureCache::Entry& make(std::uint64_t key, Colour colour, double density);
    const TextureCache::Entry& add(std::uint64_t key, Bitmap bitmap, const Rect& rect);

    void fillNewPictures();

    TextureCache _cache;
    Typesetter _typesetter;
    std::vector<NewPicture> _newPictures;
};

}  // namespace zest
