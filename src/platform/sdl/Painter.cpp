#include "platform/sdl/Painter.h"

#include <cmath>

#include "engine/display/Damage.h"
#include "platform/sdl/TexturePlace.h"

namespace zest {
namespace {

bool isOpaque(const Sprite& sprite) {
    if (sprite.alpha < 1 || sprite.transform.rotation != 0) return false;
    const auto* picture = std::get_if<std::shared_ptr<const Picture>>(&sprite.look);
    return picture ? (*picture)->opaque : std::holds_alternative<Colour>(sprite.look);
}

}  // namespace

void Painter::paint(const DrawList& list, const PaintSpan& span) {
    const auto textures = prepare(list);
    if (const std::optional<Colour>& background = span.background) {
        SDL_SetRenderDrawColor(_renderer, background->red, background->green, background->blue, 255);
        SDL_RenderClear(_renderer);
    }
    for (std::size_t i = span.begin; i < std::min(span.end, list.sprites.size()); ++i) {
        if (clipTo(list.sprites[i].window)) paint(list.sprites[i], *textures[i]);
    }
}

void Painter::retouch(const DrawList& list, const std::vector<Rect>& areas, std::size_t end) {
    const auto textures = prepare(list);
    const double pixel = 1 / std::min(_stretch.x, _stretch.y);  // edges are rounded by less than this
    for (const Rect& damaged : areas) {
        const Rect area = damaged.grown(2 * pixel).intersection(_view);
        if (!clipTo(area)) continue;
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
        SDL_RenderFillRect(_renderer, nullptr);
        for (std::size_t i = 0; i < std::min(end, list.sprites.size()); ++i) {
            const Sprite& sprite = list.sprites[i];
            if (!reachOf(sprite).overlaps(area.grown(2 * pixel))) continue;
            if (clipTo(sprite.window.intersection(area))) paint(sprite, *textures[i]);
        }
    }
}

std::vector<const TextureCache::Entry*> Painter::prepare(const DrawList& list) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(_renderer, &width, &height);
    _stretch = {width / _view.width, height / _view.height};
    SDL_RenderSetClipRect(_renderer, nullptr);

    if (!_textures) _textures.emplace(_renderer, list.font);
    return _textures->of(list.sprites, {std::min(_stretch.x, _finest), std::min(_stretch.y, _finest)});
}

bool Painter::clipTo(const Rect& window) {
    const auto rounded = [this](Point corner) {
        const Point pixel = onOutput(corner, _view, _stretch);
        return SDL_Point{static_cast<int>(std::lround(pixel.x)), static_cast<int>(std::lround(pixel.y))};
    };
    const SDL_Point from = rounded(window.origin());
    const SDL_Point to = rounded({window.right(), window.bottom()});
    const SDL_Rect pixels{from.x, from.y, to.x - from.x, to.y - from.y};
    return !SDL_RectEmpty(&pixels) && SDL_RenderSetClipRect(_renderer, &pixels) == 0;
}

void Painter::paint(const Sprite& sprite, const TextureCache::Entry& entry) {
    const Rect& rect = std::holds_alternative<Label>(sprite.look) ? entry.rect : sprite.rect;
    const TexturePlace spot = texturePlaceOf(
        sprite, rect, {static_cast<double>(entry.width), static_cast<double>(entry.height)}, _view, _stretch);
    const SDL_FRect place{static_cast<float>(spot.from.x), static_cast<float>(spot.from.y),
                          static_cast<float>(spot.to.x - spot.from.x),
                          static_cast<float>(spot.to.y - spot.from.y)};
    const Transform& transform = sprite.transform;
    const auto flip = static_cast<SDL_RendererFlip>((transform.scale.x < 0 ? SDL_FLIP_HORIZONTAL : 0) |
                                                    (transform.scale.y < 0 ? SDL_FLIP_VERTICAL : 0));

    const SDL_BlendMode blending = isOpaque(sprite) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    const auto alpha = static_cast<Uint8>(std::lround(sprite.alpha * 255));
    // Without a graphics card, filling is a third quicker than stretching a texture.
    if (const auto* colour = std::get_if<Colour>(&sprite.look); colour && transform.rotation == 0) {
        SDL_SetRenderDrawBlendMode(_renderer, blending);
        SDL_SetRenderDrawColor(_renderer, colour->red, colour->green, colour->blue, alpha);
        SDL_RenderFillRectF(_renderer, &place);
        return;
    }
    SDL_Texture* texture = entry.texture.get();
    SDL_SetTextureBlendMode(texture, blending);
    SDL_SetTextureAlphaMod(texture, alpha);
    const bool filtered = _quality == Quality::High && !spot.pixelForPixel;
    SDL_SetTextureScaleMode(texture, filtered ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    SDL_RenderCopyExF(_renderer, texture, nullptr, &place, spot.degrees, nullptr, flip);
}

}  // namespace zest
