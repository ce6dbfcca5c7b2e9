#include "platform/sdl/Canvas.h"

#include "engine/display/Damage.h"

namespace zest {
namespace {

/// Copying the sheet to the screen is work too, which a lull of a frame or two would not repay.
constexpr int kCalmBeforeSheet = 3;

bool isLittle(const std::vector<Rect>& damage) {
    double area = 0;
    for (const Rect& rect : damage) area += rect.width * rect.height;
    return area < 0.6 * kStage.width * kStage.height;
}

}  // namespace

void Canvas::show(DrawList list, Quality quality) {
    if (list == _shown) return;
    const std::vector<Rect> damage = _shown ? damageBetween(*_shown, list) : std::vector{kStage};
    _calmFrames = isLittle(damage) ? std::min(_calmFrames, kCalmBeforeSheet) + 1 : 0;

    _painter.setQuality(quality);
    if (_calmFrames >= kCalmBeforeSheet && prepareSheet()) {
        SDL_SetRenderTarget(_renderer, _sheet.get());
        _calmFrames == kCalmBeforeSheet ? _painter.paint(list) : _painter.retouch(list, damage);
        SDL_SetRenderTarget(_renderer, nullptr);
        SDL_RenderSetClipRect(_renderer, nullptr);
        SDL_RenderCopy(_renderer, _sheet.get(), nullptr, nullptr);
    } else {
        _painter.paint(list);
    }
    SDL_RenderPresent(_renderer);
    _shown = std::move(list);
}

void Canvas::invalidate() {
    _shown.reset();
    _sheet.reset();
}

bool Canvas::prepareSheet() {
    if (_sheet) return true;
    // SDL's software renderer stretches a clipped picture a little differently, so retouching would show.
    SDL_RendererInfo renderer{};
    SDL_GetRendererInfo(_renderer, &renderer);
    if ((renderer.flags & SDL_RENDERER_SOFTWARE) != 0) return false;

    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(_renderer, &width, &height);
    _sheet.reset(
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, width, height));
    if (!_sheet) _calmFrames = 0;
    return _sheet != nullptr;
}

}  // namespace zest
