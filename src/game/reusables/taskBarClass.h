#pragma once

#include "game/reusables/ui/Buttons.h"
#include "game/reusables/ui/Component.h"

namespace zest {

/// The panel with the current task and the two after it. It drops in from above, and dispatches `kCloseTask`
/// once it has been closed and is out of sight again.
class taskBarClass final : public Component {
public:
    static constexpr std::string_view kCloseTask = "closeTask";

    explicit taskBarClass(VarClass& vars);

private:
    void fillRows();
    void close();

    Clip& _dimmer = add("taskDimmer");
    Clip& _panel = add("taskMc");
    Buttons _buttons{this, kPress};
};

}  // namespace zest
