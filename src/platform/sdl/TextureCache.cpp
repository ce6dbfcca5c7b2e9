/*
 * Keeps textures by key and stamps each with the frame that last found or added it. Small ones
 * count towards a byte budget and the stalest make room for new ones; backdrops are not counted,
 * but hand their texture on to a new one of equal size. Both ways rest on takeStalest, which
 * passes over whatever carries the present frame's stamp.
 */
#include "platform/sdl/TextureCache.h"

namespace zest {
namespace {

constexpr std::size_t kBudget = 24 << 20;  // for all but the backdrops
// At 4 bytes a pixel, 2048 by 1152 just counts as a backdrop and 1920 by 1080 does not.
constexpr std::size_t kLeastBackdrop = 9 << 20;

std::size_t bytesOf(int width, int height) {
    return static_cast<std::size_t>(width) * height * sizeof(std::uint32_t);
}

bool isBackdrop(int width, int height) {
    return bytesOf(width, height) >= kLeastBackdrop;
}

}  // namespace

const TextureCache::Entry* TextureCache::find(std::uint64_t key) {
    const auto found = _entries.find(key);
    if (found == _entries.end()) return nullptr;
    found->second.lastShown = _frame;
    return &found->second;
}

const TextureCache::Entry& TextureCache::add(std::uint64_t key, int width, int height, const Rect& rect) {
    TextureHandle texture;
    if (isBackdrop(width, height)) {
        texture = takeStalest([=](const Entry& entry) {
                      return entry.width == width && entry.height == height;
                  }).texture;
    } else {
        // Counted before the texture is made, so that room is cleared first.
        _bytes += bytesOf(width, height);
        keepToBudget();
    }
    if (!texture) {
        texture.reset(
            made(SDL_CreateTexture(_renderer, kTexturePixels, SDL_TEXTUREACCESS_STATIC, width, height),
                 "make a texture"));
    }
    // The key must be new: replacing an entry would leave its bytes in the count.
    return _entries[key] = {std::move(texture), rect, width, height, _frame};
}

void TextureCache::dropUnseen() {
    std::erase_if(_entries, [this](const auto& keyed) {
        const Entry& entry = keyed.second;
        if (entry.lastShown == _frame) return false;
        // Backdrops were never added to the count.
        if (!isBackdrop(entry.width, entry.height)) _bytes -= bytesOf(entry.width, entry.height);
        return true;
    });
}

void TextureCache::keepToBudget() {
    while (_bytes > kBudget) {
        const Entry dropped =
            takeStalest([](const Entry& entry) { return !isBackdrop(entry.width, entry.height); });
        if (!dropped.texture) return;  // the rest is on the screen
        _bytes -= bytesOf(dropped.width, dropped.height);
    }
}

TextureCache::Entry TextureCache::takeStalest(const std::function<bool(const Entry&)>& suits) {
    auto stalest = _entries.end();
    // Starting from the present frame with >= shuts out entries already claimed for it.
    std::uint64_t lastShown = _frame;
    for (auto entry = _entries.begin(); entry != _entries.end(); ++entry) {
        if (entry->second.lastShown >= lastShown || !suits(entry->second)) continue;
        stalest = entry;
        lastShown = entry->second.lastShown;
    }
    return stalest == _entries.end() ? Entry{} : std::move(_entries.extract(stalest).mapped());
}

}  // namespace zest
