#include "engine/display/Damage.h"

#include <algorithm>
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

std::vector<Rect> damageBetween(std::span<const Sprite> before, std::span<const Sprite> after,
                                SpritesAlike alike) {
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

}  // namespace zest
