/*
 * Keeps a list of the armed buttons beside their handlers, so that one use can cancel and restyle
 * them all.
 */
#include "game/reusables/ui/Buttons.h"

#include "game/reusables/ui/Animations.h"

namespace zest {

Buttons::Buttons(Owner* parent, std::string_view event, WhenOff whenOff)
    : Owner(parent), _event(event), _whenOff(whenOff) {}

void Buttons::arm(Clip& button, Action action, WhenOff whenOff) {
    setDimmed(button, false);
    _armed.push_back({.button = button, .whenOff = whenOff});
    on(button, _event, [this, action = std::move(action)] {
        // Disarming comes first so that buttons armed by the action itself stay armed.
        disarm();
        action();
    });
}

void Buttons::offer(Clip& button, bool available, Action action) {
    if (available) return arm(button, std::move(action));
    off(button, _event);
    setDimmed(button, true);
}

void Buttons::disarm() {
    cancelAll();
    // The list is emptied before the loop, and a button whose clip has gone meanwhile is skipped.
    for (const auto& [button, whenOff] : std::exchange(_armed, {})) {
        if (button && whenOff == WhenOff::Dimmed) setDimmed(*button, true);
    }
}

}  // namespace zest
