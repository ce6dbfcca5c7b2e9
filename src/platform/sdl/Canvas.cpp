#include "platform/sdl/Canvas.h"

#include <algorithm>
#include <functional>

#include "engine/core/Time.h"
#include "engine/display/Damage.h"

namespace zest {
namespace {

/// Copying the sheet to the screen and retouching it are work too, which a bottom that covers less than so
/// many stages would not repay.
constexpr double kLeastCover = 1.2;
/// What stands still only for a while, such as a twinkle between two turns, would soon cost the whole bottom.
constexpr int kRestBeforeJoining = kStepsPerSecond;
/// Retouching more of the bottom than this costs more than drawing it.
constexpr double kMostRetouched = 0.6;
/// A bottom that is retouched in every frame pays for itself only if it changes much less.
constexpr double kMostChanging = 0.2;

/// How many stages the sprites would cover, one over another.
double coverOf(std::span<const Sprite> sprites) {
    double area = 0;
    for (const Sprite& sprite : sprites) {
        const Rect reach = reachOf(sprite).intersection(kStage);
        if (!reach.empty()) area += reach.width * reach.height;
    }
    return area / (kStage.width * kStage.height);
}

/// Whether the damage covers less than this share of the stage.
bool isLess(const std::vector<Rect>& damage, double share) {
    double area = 0;
    for (const Rect& rect : damage) area += rect.width * rect.height;
    return area < share * kStage.width * kStage.height;
}

/// How many sprites from `from` up are the same in both lists.
std::size_t stillOver(const DrawList& one, const DrawList& other, std::size_t from = 0) {
    if (from >= std::min(one.sprites.size(), other.sprites.size())) return 0;
    const std::span<const Sprite> mine = std::span{one.sprites}.subspan(from);
    const auto [mismatch, _] = std::ranges::mismatch(mine, std::span{other.sprites}.subspan(from));
    return static_cast<std::size_t>(mismatch - mine.begin());
}

}  // namespace

void Canvas::show(DrawList list, Quality quality) {
    if (list == _shown) return;
    _painter.setQuality(quality);
    if (_kept > 0 && !retouchBottom(list)) forgetBottom();
    if (_kept > 0) {
        growBottom(list);
    } else if (const std::size_t calm = calmBottom(list);
               coverOf(std::span{list.sprites}.first(calm)) >= kLeastCover && prepareSheet()) {
        onSheet([&] { _painter.paint(list, {.end = calm}); });
        _kept = calm;
    }
    _painter.paint(list, _kept == 0 ? PaintSpan{} : PaintSpan{.begin = _kept, .background = _sheet.get()});
    SDL_RenderPresent(_renderer);
    _shown = std::move(list);
}

void Canvas::invalidate() {
    _shown.reset();
    _sheet.reset();
    forgetBottom();
}

void Canvas::forgetBottom() {
    _kept = 0;
    _restingFrames = 0;
}

std::size_t Canvas::calmBottom(const DrawList& list) const {
    if (!_shown) return 0;
    const auto bottomsDifferLittle = [&](std::size_t length) {
        return isLess(
            damageBetween(std::span{_shown->sprites}.first(length), std::span{list.sprites}.first(length)),
            kMostChanging);
    };
    // A longer bottom all but always has more damage, so the longest is found by halving.
    std::size_t calm = stillOver(list, *_shown);
    std::size_t restless = std::min(list.sprites.size(), _shown->sprites.size()) + 1;
    while (restless - calm > 1) {
        const std::size_t middle = (calm + restless) / 2;
        (bottomsDifferLittle(middle) ? calm : restless) = middle;
    }
    return calm;
}

void Canvas::growBottom(const DrawList& list) {
    const std::size_t still = _kept + stillOver(list, *_shown, _kept);
    _restingFrames = still > _kept ? _restingFrames + 1 : 0;
    if (_restingFrames < kRestBeforeJoining) return;
    onSheet([&] { _painter.paint(list, {.begin = _kept, .end = still, .background = {}}); });
    _kept = still;
    _restingFrames = 0;
}

bool Canvas::retouchBottom(const DrawList& list) {
    if (_kept > list.sprites.size()) return false;
    const auto bottomOf = [this](const DrawList& whole) { return std::span{whole.sprites}.first(_kept); };
    const std::vector<Rect> damage = damageBetween(bottomOf(*_shown), bottomOf(list));
    if (!isLess(damage, kMostRetouched)) return false;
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
    return _sheet != nullptr;
}

}  // namespace zest
