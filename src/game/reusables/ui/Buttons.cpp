#include "game/reusables/ui/Buttons.h"

namespace zest {
namespace {

constexpr double kDimmed = 0.5;

}  // namespace

Buttons::Buttons(Owner* parent, std::string_view event, WhenOff whenOff)
    : Owner(parent), _event(event), _whenOff(whenOff) {}

void Buttons::arm(Clip& button, Action action) {
    button.setAlpha(1);
    _armed.emplace_back(button);
    on(button, _event, [this, action = std::move(action)] {
        disarm();
        action();
    });
}

void Buttons::offer(Clip& button, bool available, Action action) {
    if (available) return arm(button, std::move(action));
    off(button, _event);
    button.setAlpha(kDimmed);
}

void Buttons::disarm() {
    cancelAll();
    for (const Ref<Clip>& button : std::exchange(_armed, {})) {
        if (button && _whenOff == WhenOff::Dimmed) button->setAlpha(kDimmed);
    }
}

}  // namespace zest
