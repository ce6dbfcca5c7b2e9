/*
 * Draws a list's sprites from the bottom up, either a span of them over a background or, when
 * retouching, all that reach into a few areas blanked to black. Both ways begin with `prepare`,
 * which measures the output and fetches the textures; clipping and placing rely on the stretch and
 * size that it stores. Black veils over the whole view are mostly not drawn but worked into a
 * shade for everything below them.
 */
#include "platform/sdl/Painter.h"

#include <cmath>

#include "engine/display/Damage.h"
#include "platform/sdl/TexturePlace.h"

namespace zest {
namespace {

/// A level of colour, darkened.
Uint8 shaded(std::uint8_t level, double shade) {
    return static_cast<Uint8>(std::lround(level * shade));
}

Uint8 alphaOf(const Sprite& sprite) {
    return static_cast<Uint8>(std::lround(sprite.alpha * 255));
}

// Whether blending can be left out. Words never count as opaque, nor does anything rotated or with
// an alpha below 1.
bool isOpaque(const Sprite& sprite) {
    if (sprite.alpha < 1 || sprite.transform.rotation != 0) return false;
    const auto* picture = std::get_if<std::shared_ptr<const Picture>>(&sprite.look);
    return picture ? (*picture)->opaque : std::holds_alternative<Colour>(sprite.look);
}

}  // namespace

void Painter::paint(const DrawList& list, const PaintSpan& span) {
    const auto textures = prepare(list);
    const std::size_t end = std::min(span.end, list.sprites.size());
    // Over what the output holds, all under a veil is drawn already.
    const bool fresh = !std::holds_alternative<std::monostate>(span.background);
    // With no background the shades are all 1, so a veil is painted like any other black fill and
    // darkens what the output holds.
    std::vector<double> shades =
        fresh ? shadesUnderVeils(list, span.begin, end) : std::vector<double>(end + 1, 1.0);
    // The entry past the last sprite is the shade of the background.
    const double under = shades.back();
    if (const auto* colour = std::get_if<Colour>(&span.background)) {
        SDL_SetRenderDrawColor(_renderer, shaded(colour->red, under), shaded(colour->green, under),
                               shaded(colour->blue, under), 255);
        SDL_RenderClear(_renderer);
    } else if (const auto* picture = std::get_if<RolledPicture>(&span.background)) {
        SDL_SetTextureBlendMode(picture->texture, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(picture->texture, shaded(255, under), shaded(255, under), shaded(255, under));
        copyRolled(*picture);
    }
    for (std::size_t i = span.begin; i < end; ++i) {
        // A shade of zero marks a veil, or something hidden under a veil of full alpha; neither
        // needs drawing.
        if (shades[i] > 0 && clipTo(list.sprites[i].window)) paint(list.sprites[i], *textures[i], shades[i]);
    }
}

void Painter::retouch(const DrawList& list, const std::vector<Rect>& areas, std::size_t end) {
    const auto textures = prepare(list);
    end = std::min(end, list.sprites.size());
    const std::vector<double> shades = shadesUnderVeils(list, 0, end);
    // The size of a pixel in units of the stage, on the coarser axis: stretches of 2 and 2.5 give
    // 0.5.
    const double pixel = 1 / std::min(_stretch.x, _stretch.y);  // edges are rounded by less than this
    for (const Rect& damaged : areas) {
        const Rect area = damaged.grown(2 * pixel).intersection(_view);
        if (!clipTo(area)) continue;
        // Without blending, the black replaces what was there, and the clip keeps the fill inside
        // the area. Areas may overlap, since each starts from black and draws its whole stack
        // again.
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
        SDL_RenderFillRect(_renderer, nullptr);
        for (std::size_t i = 0; i < end; ++i) {
            const Sprite& sprite = list.sprites[i];
            if (shades[i] == 0 || !reachOf(sprite).overlaps(area.grown(2 * pixel))) continue;
            // Clipping to the area as well as the window matters for translucent sprites: outside
            // it they would be blended a second time over their own picture.
            if (clipTo(sprite.window.intersection(area))) paint(sprite, *textures[i], shades[i]);
        }
    }
}

std::vector<double> Painter::shadesUnderVeils(const DrawList& list, std::size_t begin,
                                              std::size_t end) const {
    // A fill that covers only part of the view is no veil, as one shade could not stand for it.
    const auto isVeil = [this](const Sprite& sprite) {
        const auto* colour = std::get_if<Colour>(&sprite.look);
        return colour && *colour == Colour::hex(0x000000) && sprite.transform.rotation == 0 &&
               reachOf(sprite).encloses(_view) && sprite.window.encloses(_view);
    };
    std::vector<double> shades(end + 1, 1.0);
    double shade = 1;
    // Going down from the top, `shade` holds the product of all veils passed so far. For a sprite,
    // a veil of alpha 0.5 and another sprite on top, the top one gets 1, the veil 0, and the
    // bottom one and the background 1 - 128/255, about 0.498. Entries before `begin` stay 1 and
    // are not used.
    for (std::size_t i = end; i-- > begin;) {
        if (isVeil(list.sprites[i])) {
            // As much as blending would let through, to the same steps.
            shade *= 1 - static_cast<double>(alphaOf(list.sprites[i])) / 255;
            shades[i] = 0;
        } else {
            shades[i] = shade;
        }
    }
    shades[end] = shade;
    return shades;
}

void Painter::copyRolled(const RolledPicture& picture) {
    const auto [width, height] = _output;
    const auto [x, y] = picture.start;
    // Each quarter of the picture goes to the opposite corner.
    for (const SDL_Rect from : {SDL_Rect{x, y, width - x, height - y}, SDL_Rect{0, y, x, height - y},
                                SDL_Rect{x, 0, width - x, y}, SDL_Rect{0, 0, x, y}}) {
        if (SDL_RectEmpty(&from)) continue;
        const SDL_Rect to{from.x == x ? 0 : width - x, from.y == y ? 0 : height - y, from.w, from.h};
        SDL_RenderCopy(_renderer, picture.texture, &from, &to);
    }
}

std::vector<const TextureCache::Entry*> Painter::prepare(const DrawList& list) {
    // These names refer to the parts of `_output`, so the call below stores the new size there.
    auto& [width, height] = _output;
    SDL_GetRendererOutputSize(_renderer, &width, &height);
    _stretch = {width / _view.width, height / _view.height};
    // A clip left over from the last sprite drawn would cut off the background.
    SDL_RenderSetClipRect(_renderer, nullptr);

    if (!_textures) _textures.emplace(_renderer, list.font);
    // The cap limits only how fine the textures are made; sprites are still placed by the full
    // stretch.
    return _textures->of(list.sprites, {std::min(_stretch.x, _finest), std::min(_stretch.y, _finest)});
}

bool Painter::clipTo(const Rect& window) {
    // The corners are rounded, not the width and height, so windows that share an edge meet at the
    // same pixel, with neither gap nor overlap.
    const auto rounded = [this](Point corner) {
        const Point pixel = onOutput(corner, _view, _stretch);
        return SDL_Point{static_cast<int>(std::lround(pixel.x)), static_cast<int>(std::lround(pixel.y))};
    };
    const SDL_Point from = rounded(window.origin());
    const SDL_Point to = rounded({window.right(), window.bottom()});
    const SDL_Rect pixels{from.x + _offset.x, from.y + _offset.y, to.x - from.x, to.y - from.y};
    const SDL_Rect output{0, 0, _output.x, _output.y};
    SDL_Rect shown{};
    // If nothing is left, the old clip stays in force, so callers must skip the drawing when this
    // is false.
    return SDL_IntersectRect(&pixels, &output, &shown) && SDL_RenderSetClipRect(_renderer, &shown) == 0;
}

void Painter::paint(const Sprite& sprite, const TextureCache::Entry& entry, double shade) {
    // A label's rectangle comes with its texture; other sprites bring their own.
    const Rect& rect = std::holds_alternative<Label>(sprite.look) ? entry.rect : sprite.rect;
    const TexturePlace spot = texturePlaceOf(
        sprite, rect, {static_cast<double>(entry.width), static_cast<double>(entry.height)}, _view, _stretch);
    const SDL_FRect place{
        static_cast<float>(spot.from.x + _offset.x), static_cast<float>(spot.from.y + _offset.y),
        static_cast<float>(spot.to.x - spot.from.x), static_cast<float>(spot.to.y - spot.from.y)};
    const Transform& transform = sprite.transform;
    const auto flip = static_cast<SDL_RendererFlip>((transform.scale.x < 0 ? SDL_FLIP_HORIZONTAL : 0) |
                                                    (transform.scale.y < 0 ? SDL_FLIP_VERTICAL : 0));

    const SDL_BlendMode blending = isOpaque(sprite) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    const Uint8 alpha = alphaOf(sprite);
    // Without a graphics card, filling is a third quicker than stretching a texture.
    if (const auto* colour = std::get_if<Colour>(&sprite.look); colour && transform.rotation == 0) {
        SDL_SetRenderDrawBlendMode(_renderer, blending);
        SDL_SetRenderDrawColor(_renderer, shaded(colour->red, shade), shaded(colour->green, shade),
                               shaded(colour->blue, shade), alpha);
        SDL_RenderFillRectF(_renderer, &place);
        return;
    }
    SDL_Texture* texture = entry.texture.get();
    // A texture keeps these settings from one draw to the next, so each is set every time, even
    // when it is plain.
    SDL_SetTextureBlendMode(texture, blending);
    SDL_SetTextureAlphaMod(texture, alpha);
    SDL_SetTextureColorMod(texture, shaded(255, shade), shaded(255, shade), shaded(255, shade));
    // Where texture and output match pixel for pixel, filtering has nothing to smooth.
    const bool filtered = _quality == Quality::High && !spot.pixelForPixel;
    SDL_SetTextureScaleMode(texture, filtered ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    // With no centre given, SDL turns the texture about the middle of `place`.
    SDL_RenderCopyExF(_renderer, texture, nullptr, &place, spot.degrees, nullptr, flip);
}

}  // namespace zest
