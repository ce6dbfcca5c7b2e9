#pragma once

#include <vector>

#include "game/specialized/lobby/LobbyPart.h"
#include "game/specialized/lobby/input/InputHold.h"

namespace zest {

/// The one place that decides whether a control of the lobby answers. Controls stay wired and ask at each
/// press; the answer follows from the holds that exist at that moment and from the tutorial. Nothing is ever
/// switched off or on, so no order of events can leave the lobby stuck or armed twice.
class InputGate final : public LobbyPart {
public:
    using LobbyPart::LobbyPart;

    /// No control answers while the hold lasts, except the one that it spares.
    [[nodiscard]] InputHold hold(std::optional<Control> spared = {});
    bool allows(Control control) const;

    /// A handler that does nothing unless `control` is allowed.
    Handler guard(Control control, Handler handler) const;
    /// Runs `handler` on each such event of `clip` that comes while `control` is allowed.
    void wire(Control control, Clip& clip, std::string_view event, Handler handler);

private:
    std::vector<std::weak_ptr<const InputHold::Terms>> _holds;
};

}  // namespace zest
