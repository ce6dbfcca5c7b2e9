#pragma once

#include <functional>

#include "engine/display/Clip.h"

namespace zest {

using Condition = std::function<bool()>;

/// The one way by which a press reaches a level. Controls are wired once and never armed or disarmed: at each
/// press the gate asks whether the level takes input now, and then whether that control applies now.
class LevelGate final : public Owner {
public:
    /// `admits` has the last word on every press; `onUse` hears of each press that it let through.
    LevelGate(Owner* parent, std::function<bool(const Clip& control)> admits, Action onUse);

    /// A press on `control` runs `action`, as long as `when` holds. Wiring a control again replaces both.
    void wire(Clip& control, Action action, Condition when = {});

private:
    std::function<bool(const Clip&)> _admits;
    Action _onUse;
};

}  // namespace zest
