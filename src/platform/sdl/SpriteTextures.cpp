/*
 * Gives each sprite a cached texture, keyed by its look and a coarse measure of how finely it is
 * shown. One pass claims what the cache holds, a second makes what is missing, and the pixels of
 * new pictures are unpacked together at the end. The cache, the waiting list and the caller share
 * entries by pointer, which works because the cache keeps those of the present frame.
 */
#include "platform/sdl/SpriteTextures.h"

#include <bit>
#include <cmath>

#include "engine/core/Hash.h"
#include "platform/sdl/Bitmaps.h"

namespace zest {
namespace {

constexpr int kMostHalvings = 3;
// Bands are halved one at a time, so rows that did not divide by 8 would leave a part row at each
// seam.
static_assert(kPackedRows % (1 << kMostHalvings) == 0, "a band halves into whole rows");

/// Filtering reads four pixels, so a picture is halved until it is less than about twice too fine: less than
/// the art, which is baked for a full-HD screen, is in a window of the stage's own size.
int halvingsFor(const Picture& picture, double density) {
    // Texture pixels to one output pixel. A picture 800 wide on a rect 400 wide at density 0.5 has
    // an excess of 4, so it is halved twice. The 0.1 lets halving start at about 1.87, and a
    // picture that is too coarse gives a negative number, clamped to 0.
    const double excess = picture.width / picture.rect.width / density;
    return static_cast<int>(std::clamp<double>(std::log2(excess) + 0.1, 0, kMostHalvings));
}

/// In steps, so that words which grow or shrink are not set anew for every frame.
double typeDensityFor(double density) {
    // Gives 0.5, 1, 2 or 4: density 1.5 goes up to 2, but 1.05 stays at 1.
    return std::clamp(std::exp2(std::ceil(std::log2(density) - 0.1)), 0.5, 4.0);
}

// Rounds up, so no side reaches zero: 5 halved once is 3.
int shrunk(int length, int halvings) {
    return (length + (1 << halvings) - 1) >> halvings;
}

std::uint64_t keyOf(const std::shared_ptr<const Picture>& picture, double density) {
    return picture->key + static_cast<std::uint64_t>(halvingsFor(*picture, density));
}

std::uint64_t keyOf(const Label& label, double density) {
    const TextStyle& style = label.style;
    std::string description = label.words;
    // Whatever changes the set words has to be in here, or a label could be given a stale texture.
    // The density steps times 4 are 2, 4, 8 and 16, so the cast loses nothing.
    for (const int number : {style.size, style.width, style.lines, static_cast<int>(style.align),
                             int{style.colour.red}, int{style.colour.green}, int{style.colour.blue},
                             int{style.outlined}, static_cast<int>(typeDensityFor(density) * 4)}) {
        description.append(reinterpret_cast<const char*>(&number), sizeof number);
    }
    return hashOf(description);
}

std::uint64_t keyOf(Colour colour, double) {
    return pixelOf(colour);
}

/// From the bitmaps' order of a pixel's bytes to the textures'.
void reorder(Bitmap& bitmap) {
    static_assert(kTexturePixels == SDL_PIXELFORMAT_ABGR8888);
    // 0xAARRGGBB is swapped to 0xBBGGRRAA, then turned to 0xAABBGGRR.
    for (std::uint32_t& pixel : bitmap.pixels) pixel = std::rotr(__builtin_bswap32(pixel), 8);
}

/// Of pixels in the textures' order.
void upload(const Bitmap& bitmap, const TextureCache::Entry& entry, int top = 0) {
    const SDL_Rect rows{0, top, bitmap.width, bitmap.height};
    SDL_UpdateTexture(entry.texture.get(), &rows, bitmap.pixels.data(), bitmap.width * 4);
}

}  // namespace

std::vector<const TextureCache::Entry*> SpriteTextures::of(const std::vector<Sprite>& sprites,
                                                           Point stretch) {
    const auto visit = [stretch](const Sprite& sprite, const auto& visitor) {
        const Point scale = sprite.transform.scale;
        // Mirrored sprites have negative scales, hence abs; the axis shown finer decides.
        const double density = std::max(std::abs(scale.x) * stretch.x, std::abs(scale.y) * stretch.y);
        return std::visit([&](const auto& look) { return visitor(look, keyOf(look, density), density); },
                          sprite.look);
    };

    // All that is there already is claimed first, so that new textures take the room of the screen before.
    _cache.startFrame();
    std::vector<const TextureCache::Entry*> entries;
    for (const Sprite& sprite : sprites) {
        entries.push_back(
            visit(sprite, [this](const auto&, std::uint64_t key, double) { return _cache.find(key); }));
    }
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        if (entries[i]) continue;
        entries[i] = visit(sprites[i], [this](const auto& look, std::uint64_t key, double density) {
            // An earlier sprite in this loop may have added the same look. Adding it again would
            // replace that entry and count its bytes twice.
            const TextureCache::Entry* twin = _cache.find(key);
            return twin ? twin : &make(key, look, density);
        });
    }
    fillNewPictures();
    return entries;
}

const TextureCache::Entry& SpriteTextures::make(std::uint64_t key,
                                                const std::shared_ptr<const Picture>& picture,
                                                double density) {
    const int halvings = halvingsFor(*picture, density);
    const TextureCache::Entry& entry =
        _cache.add(key, shrunk(picture->width, halvings), shrunk(picture->height, halvings), picture->rect);
    _newPictures.push_back({&entry, picture, halvings});
    return entry;
}

void SpriteTextures::fillNewPictures() {
    std::vector<PackedBitmap> packed;
    for (const NewPicture& fresh : _newPictures) {
        packed.push_back({fresh.picture->packed, fresh.picture->width, fresh.picture->height});
    }
    const auto take = [this](std::size_t picture, const Bitmap& band, int top) {
        const NewPicture& fresh = _newPictures[picture];
        Bitmap smaller;
        for (int i = 0; i < fresh.halvings; ++i) smaller = halved(i == 0 ? band : smaller);
        // After two halvings, a band from row 64 goes to row (64 + 3) >> 2 = 16. The bands must
        // already be in the textures' order here.
        upload(fresh.halvings == 0 ? band : smaller, *fresh.entry, shrunk(top, fresh.halvings));
    };
    decompressInBands(packed, take, reorder);
    _newPictures.clear();
}

const TextureCache::Entry& SpriteTextures::make(std::uint64_t key, const Label& label, double density) {
    SetWords words = _typesetter.set(label, typeDensityFor(density));
    return add(key, std::move(words.bitmap), words.rect);
}

const TextureCache::Entry& SpriteTextures::make(std::uint64_t key, Colour colour, double) {
    return add(key, {2, 2, std::vector(4, pixelOf(colour))}, {});
}

const TextureCache::Entry& SpriteTextures::add(std::uint64_t key, Bitmap bitmap, const Rect& rect) {
    const TextureCache::Entry& entry = _cache.add(key, bitmap.width, bitmap.height, rect);
    reorder(bitmap);
    upload(bitmap, entry);
    return entry;
}

}  // namespace zest
