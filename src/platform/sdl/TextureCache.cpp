#include "platform/sdl/TextureCache.h"

#include <algorithm>

namespace zest {
namespace {

constexpr std::size_t kBudget = 56 << 20;

}  // namespace

const TextureCache::Entry* TextureCache::find(std::uint64_t key) {
    const auto found = _entries.find(key);
    if (found == _entries.end()) return nullptr;
    found->second.lastShown = _frame;
    return &found->second;
}

const TextureCache::Entry& TextureCache::add(std::uint64_t key, const Bitmap& bitmap, const Rect& rect) {
    const std::size_t bytes = bitmap.pixels.size() * sizeof(std::uint32_t);
    makeRoom(bytes);
    TextureHandle texture{made(SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888,
                                                 SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height),
                               "make a texture")};
    SDL_UpdateTexture(texture.get(), nullptr, bitmap.pixels.data(), bitmap.width * 4);
    _bytes += bytes;
    return _entries[key] = {std::move(texture), rect, bytes, _frame};
}

void TextureCache::makeRoom(std::size_t bytes) {
    while (_bytes + bytes > kBudget && !_entries.empty()) {
        const auto oldest =
            std::ranges::min_element(_entries, {}, [](const auto& entry) { return entry.second.lastShown; });
        if (oldest->second.lastShown + 1 >= _frame) return;  // the rest is on the screen
        _bytes -= oldest->second.bytes;
        _entries.erase(oldest);
    }
}

}  // namespace zest
