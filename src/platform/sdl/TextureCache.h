#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>

#include "engine/core/Geometry.h"
#include "engine/library/Bitmap.h"
#include "platform/sdl/SdlHandles.h"

namespace zest {

/// The textures of one renderer, made when first shown. Over its budget it lets go of those that have not
/// been shown for longest.
class TextureCache {
public:
    struct Entry {
        TextureHandle texture;
        Rect rect;  // where it lies about its origin
        std::size_t bytes = 0;
        std::uint64_t lastShown = 0;
    };

    explicit TextureCache(SDL_Renderer* renderer) : _renderer(renderer) {}

    /// Null if it has to be added first.
    const Entry* find(std::uint64_t key);
    const Entry& add(std::uint64_t key, const Bitmap& bitmap, const Rect& rect);
    void endFrame() { ++_frame; }

private:
    void makeRoom(std::size_t bytes);

    SDL_Renderer* _renderer;
    std::unordered_map<std::uint64_t, Entry> _entries;
    std::size_t _bytes = 0;
    std::uint64_t _frame = 1;
};

}  // namespace zest
