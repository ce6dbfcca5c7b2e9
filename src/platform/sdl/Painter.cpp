#include "platform/sdl/Painter.h"

#include <cmath>
#include <utility>

#include "engine/core/Hash.h"
#include "platform/sdl/Bitmaps.h"

namespace zest {
namespace {

constexpr int kMostHalvings = 3;

std::uint64_t keyOf(const Label& label, double density) {
    const TextStyle& style = label.style;
    std::string description = label.words;
    for (const int number : {style.size, style.width, style.lines, static_cast<int>(style.align),
                             int{style.colour.red}, int{style.colour.green}, int{style.colour.blue},
                             int{style.outlined}, static_cast<int>(density * 4)}) {
        description.append(reinterpret_cast<const char*>(&number), sizeof number);
    }
    return hashOf(description);
}

}  // namespace

void Painter::paint(const DrawList& list, Colour background) {
    if (!_typesetter) _typesetter.emplace(list.font);
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(_renderer, &width, &height);
    _stretch = {width / kStage.width, height / kStage.height};

    _window = kStage;
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawColor(_renderer, background.red, background.green, background.blue, 255);
    SDL_RenderClear(_renderer);
    for (const Sprite& sprite : list.sprites) paint(sprite);
    _textures.endFrame();
}

void Painter::paint(const Sprite& sprite) {
    clipTo(sprite.window);
    const Point scale = sprite.transform.scale;
    const double density = std::max(std::abs(scale.x) * _stretch.x, std::abs(scale.y) * _stretch.y);

    if (const auto* picture = std::get_if<std::shared_ptr<const Picture>>(&sprite.look)) {
        copy(sprite, sprite.rect, textureOf(**picture, density).texture.get(), (*picture)->opaque);
    } else if (const auto* label = std::get_if<Label>(&sprite.look)) {
        const TextureCache::Entry& words = textureOf(*label, density);
        copy(sprite, words.rect, words.texture.get(), false);
    } else {
        const Colour colour = std::get<Colour>(sprite.look);
        SDL_Texture* texture = white().texture.get();
        SDL_SetTextureColorMod(texture, colour.red, colour.green, colour.blue);
        copy(sprite, sprite.rect, texture, true);
    }
}

void Painter::clipTo(const Rect& window) {
    if (std::exchange(_window, window) == window) return;
    const auto across = [this](double x) { return static_cast<int>(std::lround(x * _stretch.x)); };
    const auto down = [this](double y) { return static_cast<int>(std::lround(y * _stretch.y)); };
    const SDL_Rect pixels{across(window.x), down(window.y), across(window.right()) - across(window.x),
                          down(window.bottom()) - down(window.y)};
    SDL_RenderSetClipRect(_renderer, &pixels);
}

const TextureCache::Entry& Painter::textureOf(const Picture& picture, double density) {
    // Filtering reads four pixels, so a picture is halved until it is less than twice too fine.
    const double excess = picture.width / picture.rect.width / density;
    const int halvings = static_cast<int>(std::clamp<double>(std::log2(excess) + 0.05, 0, kMostHalvings));
    const std::uint64_t key = picture.key + static_cast<std::uint64_t>(halvings);
    if (const auto* known = _textures.find(key)) return *known;

    Bitmap bitmap = decompress(picture.packed, picture.width, picture.height);
    for (int i = 0; i < halvings; ++i) bitmap = halved(bitmap);
    return _textures.add(key, bitmap, picture.rect);
}

const TextureCache::Entry& Painter::textureOf(const Label& label, double density) {
    // In steps, so that words which grow or shrink are not set anew for every frame.
    density = std::clamp(std::exp2(std::ceil(std::log2(density) - 0.1)), 0.5, 4.0);
    const std::uint64_t key = keyOf(label, density);
    if (const auto* known = _textures.find(key)) return *known;

    const SetWords words = _typesetter->set(label, density);
    return _textures.add(key, words.bitmap, words.rect);
}

const TextureCache::Entry& Painter::white() {
    constexpr std::uint64_t kKey = 0;
    if (const auto* known = _textures.find(kKey)) return *known;
    return _textures.add(kKey, {2, 2, std::vector<std::uint32_t>(4, 0xffffffff)}, {});
}

void Painter::copy(const Sprite& sprite, const Rect& rect, SDL_Texture* texture, bool opaque) {
    const Transform& transform = sprite.transform;
    const Point centre = transform.apply(rect.centre());
    const Point middle{centre.x * _stretch.x, centre.y * _stretch.y};
    // Each side is stretched as the stage is in the direction in which that side now runs.
    const Point along = Transform{.rotation = transform.rotation}.apply(Point{1, 0});
    const Point side{along.x * _stretch.x, along.y * _stretch.y};
    const Point half{std::abs(rect.width * transform.scale.x) * std::hypot(side.x, side.y) / 2,
                     std::abs(rect.height * transform.scale.y) *
                         std::hypot(along.y * _stretch.x, along.x * _stretch.y) / 2};

    Point from = middle - half;
    Point to = middle + half;
    if (sprite.snaps && transform.rotation == 0) {
        const auto snapped = [](Point p) { return Point{std::floor(p.x + 0.501), std::floor(p.y + 0.501)}; };
        from = snapped(from);
        to = snapped(to);
    }
    const SDL_FRect place{static_cast<float>(from.x), static_cast<float>(from.y),
                          static_cast<float>(to.x - from.x), static_cast<float>(to.y - from.y)};
    const auto flip = static_cast<SDL_RendererFlip>((transform.scale.x < 0 ? SDL_FLIP_HORIZONTAL : 0) |
                                                    (transform.scale.y < 0 ? SDL_FLIP_VERTICAL : 0));

    const bool covers = opaque && sprite.alpha >= 1 && transform.rotation == 0;
    SDL_SetTextureBlendMode(texture, covers ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(texture, static_cast<Uint8>(std::lround(sprite.alpha * 255)));
    SDL_SetTextureScaleMode(texture, _quality == Quality::High ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    SDL_RenderCopyExF(_renderer, texture, nullptr, &place, std::atan2(side.y, side.x) * 180 / M_PI, nullptr,
                      flip);
}

}  // namespace zest
