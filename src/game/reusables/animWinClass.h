#pragma once

#include "game/reusables/ui/Component.h"

namespace zest {

/// A shower of coins over the whole stage, which presses pass through. It starts at once.
class animWinClass final : public Component {
public:
    static constexpr std::string_view kFinalAnimWin = "finalAnimWin";  // the last coin has landed

    explicit animWinClass(VarClass& vars);

private:
    void land(Clip& coin);
};

}  // namespace zest
