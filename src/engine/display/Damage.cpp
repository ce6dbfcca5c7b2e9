#include "engine/display/Damage.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace zest {
namespace {

using Sprites = std::span<const Sprite>;

void addTo(std::vector<Rect>& damage, Rect area) {
    if (area.empty()) return;
    const auto touches = [&area](const Rect& other) { return other.overlaps(area); };
    for (auto other = std::ranges::find_if(damage, touches); other != damage.end();
         other = std::ranges::find_if(damage, touches)) {
        area = area.united(*other);
        damage.erase(other);
    }
    damage.push_back(area);
}

Rect shifted(const Rect& rect, Point by) {
    return {rect.x + by.x, rect.y + by.y, rect.width, rect.height};
}

/// Alike but for where they lie, by no more than rounding moves a sum.
bool nearlyAlike(const Sprite& one, const Sprite& other) {
    constexpr double kRounding = 1e-6;
    const auto near = [](Point a, Point b) {
        return std::abs(a.x - b.x) < kRounding && std::abs(a.y - b.y) < kRounding;
    };
    const Transform& mine = one.transform;
    const Transform& yours = other.transform;
    const Rect& here = one.window;
    const Rect& there = other.window;
    return near(mine.position, yours.position) && near(here.origin(), there.origin()) &&
           near({here.right(), here.bottom()}, {there.right(), there.bottom()}) &&
           mine.scale == yours.scale && mine.rotation == yours.rotation && one.rect == other.rect &&
           one.alpha == other.alpha && one.snaps == other.snaps && one.layer == other.layer &&
           one.look == other.look;
}

/// The damage between two runs of sprites, paired off by `alike`.
std::vector<Rect> pairedOff(Sprites before, Sprites after, bool (*alike)(const Sprite&, const Sprite&)) {
    // Sprites are paired off in order. Whatever finds no equal within a short way has come, gone or changed.
    constexpr std::size_t kLookAhead = 32;
    std::vector<Rect> damage;
    Sprites old = before;
    const auto dropOld = [&](std::size_t count) {
        for (const Sprite& gone : old.first(count)) addTo(damage, reachOf(gone));
        old = old.subspan(count);
    };
    for (const Sprite& sprite : after) {
        const Sprites near = old.first(std::min(old.size(), kLookAhead));
        const auto same =
            std::ranges::find_if(near, [&](const Sprite& earlier) { return alike(earlier, sprite); });
        if (same == near.end()) {
            addTo(damage, reachOf(sprite));
            continue;
        }
        dropOld(same - near.begin());
        old = old.subspan(1);
    }
    dropOld(old.size());
    return damage;
}

/// The sprites of `before`, with what they may touch, each moved by `move` or, if none is given, as its layer
/// has slid since, and as far as they can be seen in `seen`. Those out of sight, often more in a row than
/// damage looks ahead, are left out, so that the rest can be paired off with those that are shown now.
std::vector<Sprite> moved(std::span<const Sprite> before, const std::vector<Point>& slides, const Rect& seen,
                          std::optional<Point> move = std::nullopt) {
    std::vector<Sprite> sprites;
    for (Sprite sprite : before) {
        const Point by = move.value_or(slideOf(slides, sprite.layer));
        sprite.transform.position = sprite.transform.position + by;
        sprite.window = shifted(sprite.window, by).intersection(seen);
        if (!reachOf(sprite).empty()) sprites.push_back(std::move(sprite));
    }
    return sprites;
}

}  // namespace

Rect reachOf(const Sprite& sprite) {
    // Outlines and accents stand out of a text field's box.
    const auto* label = std::get_if<Label>(&sprite.look);
    const Rect rect = label ? sprite.rect.grown(label->style.size) : sprite.rect;
    return sprite.transform.apply(rect).intersection(sprite.window);
}

std::vector<Rect> damageBetween(const DrawList& before, const DrawList& after) {
    return damageBetween(std::span{before.sprites}, std::span{after.sprites});
}

std::vector<Rect> damageBetween(std::span<const Sprite> before, std::span<const Sprite> after) {
    return pairedOff(before, after, [](const Sprite& one, const Sprite& other) { return one == other; });
}

std::vector<Point> slidesBetween(const DrawList& before, const DrawList& after) {
    std::vector<Point> slides(before.layers.size());
    for (std::size_t i = 0; i < std::min(before.layers.size(), after.layers.size()); ++i) {
        const Transform& was = before.layers[i];
        const Transform& is = after.layers[i];
        if (was.scale == is.scale && was.rotation == is.rotation) slides[i] = is.position - was.position;
    }
    return slides;
}

Point slideOf(const std::vector<Point>& slides, int layer) {
    return layer > 0 && static_cast<std::size_t>(layer) <= slides.size() ? slides[layer - 1] : Point{};
}

std::vector<Rect> damageAfterSlide(std::span<const Sprite> before, std::span<const Sprite> after,
                                   const std::vector<Point>& slides, std::optional<Point> move) {
    const Point slide = after.empty() ? Point{} : slideOf(slides, after.front().layer);
    const Rect common = kStage.intersection(shifted(kStage, move.value_or(slide)));
    return pairedOff(moved(before, slides, common, move), moved(after, {}, common, Point{}), nearlyAlike);
}

}  // namespace zest
