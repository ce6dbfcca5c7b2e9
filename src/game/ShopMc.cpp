/*
 * Slides the shop's panel in and out and marks the chosen tab.
 */
#include "game/ShopMc.h"

namespace zest {
namespace {

constexpr double kClosedY = 1150;
constexpr Duration kSlideTime = 0.5s;

enum class TabLook { Plain = 1, Selected };

}  // namespace

Clip& ShopMc::tab(ShopCategory category) const {
    // Indexed by the category's value, so the order must match `ShopCategory`.
    constexpr std::array kNames{"bt_dec", "bt_st", "bt_el", "bt_bank"};
    return _clip[kNames.at(static_cast<std::size_t>(category))];
}

void ShopMc::selectTab(ShopCategory selected) {
    for (const ShopCategory category : kCategories) {
        tab(category).showFrame(category == selected ? TabLook::Selected : TabLook::Plain);
    }
}

void ShopMc::slideIn(double y) {
    _clip.raise();
    _clip.setTakesInput(false);
    // Input returns only on landing. If `slideOut` takes over `y` before that, this `onEnd` never
    // runs and the panel stays closed to presses.
    _clip.tween(_clip, {.y = y}, kSlideTime, {.onEnd = [&clip = _clip] { clip.setTakesInput(true); }});
}

void ShopMc::slideOut() {
    _clip.setTakesInput(false);
    _clip["mcSageata"].setVisible(false);
    _clip.tween(_clip, {.y = kClosedY}, kSlideTime);
}

}  // namespace zest
