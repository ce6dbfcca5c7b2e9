#include "platform/sdl/Canvas.h"

#include <algorithm>
#include <functional>

#include "engine/display/Damage.h"

namespace zest {
namespace {

/// Copying the sheet to the screen is work too, which a lull of a frame or two would not repay.
constexpr int kCalmBeforeSheet = 3;
/// Nor would a bottom of fewer sprites.
constexpr std::size_t kLeastBottom = 24;

bool isLittle(const std::vector<Rect>& damage) {
    double area = 0;
    for (const Rect& rect : damage) area += rect.width * rect.height;
    return area < 0.6 * kStage.width * kStage.height;
}

std::size_t sharedBottom(const DrawList& one, const DrawList& other) {
    const auto [mismatch, _] = std::ranges::mismatch(one.sprites, other.sprites);
    return static_cast<std::size_t>(mismatch - one.sprites.begin());
}

}  // namespace

void Canvas::show(DrawList list, Quality quality) {
    if (list == _shown) return;
    const std::vector<Rect> damage = _shown ? damageBetween(*_shown, list) : std::vector{kStage};
    _calmFrames = isLittle(damage) ? std::min(_calmFrames, kCalmBeforeSheet) + 1 : 0;

    _painter.setQuality(quality);
    if (_calmFrames >= kCalmBeforeSheet && prepareSheet()) {
        showFromSheet(list, damage);
    } else {
        showOverBottom(list);
    }
    SDL_RenderPresent(_renderer);
    _shown = std::move(list);
}

void Canvas::invalidate() {
    _shown.reset();
    _sheet.reset();
    _kept = 0;
}

void Canvas::showFromSheet(const DrawList& list, const std::vector<Rect>& damage) {
    onSheet([&] { _kept == _shown->sprites.size() ? _painter.retouch(list, damage) : _painter.paint(list); });
    _kept = list.sprites.size();
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_RenderCopy(_renderer, _sheet.get(), nullptr, nullptr);
}

void Canvas::showOverBottom(const DrawList& list) {
    const std::size_t still = _shown ? sharedBottom(list, *_shown) : 0;
    if (_kept > still && !retouchBottom(list)) _kept = 0;
    if (_kept == 0 && still >= kLeastBottom && prepareSheet()) {
        onSheet([&] { _painter.paint(list, {.end = still}); });
        _kept = still;
    }
    if (_kept == 0) return _painter.paint(list);
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_RenderCopy(_renderer, _sheet.get(), nullptr, nullptr);
    _painter.paint(list, {.begin = _kept, .background = std::nullopt});
}

bool Canvas::retouchBottom(const DrawList& list) {
    if (_kept > list.sprites.size()) return false;
    const auto bottomOf = [this](const DrawList& whole) { return std::span{whole.sprites}.first(_kept); };
    const std::vector<Rect> damage = damageBetween(bottomOf(*_shown), bottomOf(list));
    if (!isLittle(damage)) return false;
    onSheet([&] { _painter.retouch(list, damage, _kept); });
    return true;
}

void Canvas::onSheet(const std::function<void()>& paint) {
    SDL_SetRenderTarget(_renderer, _sheet.get());
    paint();
    SDL_SetRenderTarget(_renderer, nullptr);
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
