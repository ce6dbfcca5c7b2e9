#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>

#include "engine/core/Geometry.h"
#include "platform/sdl/SdlHandles.h"

namespace zest {

/// Red in the lowest byte: the order in which renderers keep pixels, so that they take these without
/// reordering each one, which made a new picture's texture nearly three times as dear.
constexpr SDL_PixelFormatEnum kTexturePixels = SDL_PIXELFORMAT_ABGR8888;

/// The textures of one renderer. Over its budget it lets go of those that have not been asked for the
/// longest, but never of one that the present frame has asked for. A new backdrop takes over the texture of
/// an old one, since so large a block would seldom fit a gap in the heap.
class TextureCache {
public:
    struct Entry {
        TextureHandle texture;
        Rect rect;  // where it lies about its origin
        int width = 0;
        int height = 0;
        std::uint64_t lastShown = 0;
    };

    explicit TextureCache(SDL_Renderer* renderer) : _renderer(renderer) {}

    void startFrame() { ++_frame; }
    /// Null if it has to be added first.
    const Entry* find(std::uint64_t key);
    /// The caller fills it.
    const Entry& add(std::uint64_t key, int width, int height, const Rect& rect);
    /// Lets go of all that the present frame has not asked for.
    void dropUnseen();

private:
    void keepToBudget();
    /// One without a texture if none suits but those of this frame.
    Entry takeStalest(const std::function<bool(const Entry&)>& suits);

    SDL_Renderer* _renderer;
    std::unordered_map<std::uint64_t, Entry> _entries;
    std::size_t _bytes = 0;
    std::uint64_t _frame = 1;
};

}  // namespace zest
