/*
 * Each press must pass `_admits` and then the control's own condition, if it has one; `_onUse`
 * runs only after the action.
 */
#include "game/specialized/levels/frame/LevelGate.h"

namespace zest {

LevelGate::LevelGate(Owner* parent, std::function<bool(const Clip&)> admits, Action onUse)
    : Owner(parent), _admits(std::move(admits)), _onUse(std::move(onUse)) {}

void LevelGate::wire(Clip& control, Action action, Condition when) {
    on(control, kPress, [this, &control, action = std::move(action), when = std::move(when)] {
        if (!_admits(control) || (when && !when())) return;
        action();
        _onUse();
    });
}

}  // namespace zest
