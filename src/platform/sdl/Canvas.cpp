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

/// How many sprites from the bottom lie in `layer`.
std::size_t runIn(const DrawList& list, int layer) {
    const auto outside =
        std::ranges::find_if(list.sprites, [layer](const Sprite& s) { return s.layer != layer; });
    return static_cast<std::size_t>(outside - list.sprites.begin());
}

/// `value` brought into [0, size).
int wrapped(int value, int size) {
    return ((value % size) + size) % size;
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
        onSheet(list, [&](const DrawList& drawn) { _painter.paint(drawn, {.end = calm}); });
        _kept = calm;
    }
    _painter.paint(
        list, _kept == 0 ? PaintSpan{}
                         : PaintSpan{.begin = _kept, .background = RolledPicture{_sheet.get(), _sheetStart}});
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
    _sheetStart = {};
    _lag = {};
}

std::size_t Canvas::calmBottom(const DrawList& list) const {
    if (!_shown) return 0;
    // What has only slid with its layer is as good as still.
    const std::vector<Point> slides = slidesBetween(*_shown, list);
    const bool slid = std::ranges::any_of(slides, [](Point slide) { return slide != Point{}; });
    const auto bottomsDifferLittle = [&](std::size_t length) {
        const std::span<const Sprite> before = std::span{_shown->sprites}.first(length);
        const std::span<const Sprite> after = std::span{list.sprites}.first(length);
        return isLess(slid ? damageAfterSlide(before, after, slides) : damageBetween(before, after),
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
    onSheet(list, [&](const DrawList& drawn) {
        _painter.paint(drawn, {.begin = _kept, .end = still, .background = {}});
    });
    _kept = still;
    _restingFrames = 0;
}

bool Canvas::retouchBottom(const DrawList& list) {
    const std::span<const Sprite> bottom = std::span{_shown->sprites}.first(_kept);
    const int layer = bottom.front().layer;
    const std::vector<Point> slides = slidesBetween(*_shown, list);
    const Point slide = slideOf(slides, layer);
    if (slide == Point{}) {
        if (_kept > list.sprites.size()) return false;
        const std::vector<Rect> damage = damageBetween(bottom, std::span{list.sprites}.first(_kept));
        if (!isLess(damage, kMostRetouched)) return false;
        onSheet(list, [&](const DrawList& drawn) { _painter.retouch(drawn, damage, _kept); });
        return true;
    }

    // The sheet rolls by whole pixels, and all on it moves with the layer: the new bottom is the layer.
    const Point stretch = pixelsPerUnit();
    const Point move = slide + _lag;
    const SDL_Point pixels{static_cast<int>(std::lround(move.x * stretch.x)),
                           static_cast<int>(std::lround(move.y * stretch.y))};
    const Point rolled{pixels.x / stretch.x, pixels.y / stretch.y};
    const std::size_t kept = runIn(list, layer);
    std::vector<Rect> damage = damageAfterSlide(bottom, std::span{list.sprites}.first(kept), slides, slide);
    // What came into sight was on the far side of the sheet.
    const double across = rolled.x > 0 ? kStage.x : kStage.right() + rolled.x;
    const double down = rolled.y > 0 ? kStage.y : kStage.bottom() + rolled.y;
    damage.push_back({across, kStage.y, std::abs(rolled.x), kStage.height});
    damage.push_back({kStage.x, down, kStage.width, std::abs(rolled.y)});
    std::erase_if(damage, [](const Rect& area) { return area.empty(); });
    if (kept == 0 || !isLess(damage, kMostRetouched)) return false;

    const auto [width, height] = sheetSize();
    _sheetStart = {wrapped(_sheetStart.x - pixels.x, width), wrapped(_sheetStart.y - pixels.y, height)};
    _lag = move - rolled;
    _kept = kept;
    onSheet(list, [&](const DrawList& drawn) { _painter.retouch(drawn, damage, _kept); });
    return true;
}

void Canvas::onSheet(const DrawList& list, const std::function<void(const DrawList&)>& paint) {
    const int layer = list.sprites.empty() ? 0 : list.sprites.front().layer;
    std::optional<DrawList> held;
    if (_lag != Point{} && layer != 0) {
        held = list;
        for (Sprite& sprite : held->sprites) {
            if (sprite.layer == layer) sprite.transform.position = sprite.transform.position - _lag;
        }
    }
    const DrawList& drawn = held ? *held : list;

    SDL_Texture* screen = SDL_GetRenderTarget(_renderer);
    SDL_SetRenderTarget(_renderer, _sheet.get());
    const auto [width, height] = sheetSize();
    // The screen's pixel (x, y) is the sheet's (x + start) rolled round, so the screen is drawn once for each
    // corner of the sheet that it falls into.
    for (const int across : {_sheetStart.x, _sheetStart.x - width}) {
        for (const int down : {_sheetStart.y, _sheetStart.y - height}) {
            if ((across < 0 && _sheetStart.x == 0) || (down < 0 && _sheetStart.y == 0)) continue;
            _painter.setOffset({across, down});
            paint(drawn);
        }
    }
    _painter.setOffset({});
    SDL_SetRenderTarget(_renderer, screen);
}

SDL_Point Canvas::sheetSize() const {
    SDL_Point size{};
    SDL_QueryTexture(_sheet.get(), nullptr, nullptr, &size.x, &size.y);
    return size;
}

Point Canvas::pixelsPerUnit() const {
    const auto [width, height] = sheetSize();
    return {width / kStage.width, height / kStage.height};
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
