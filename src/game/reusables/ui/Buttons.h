#pragma once

#include <vector>

#include "engine/display/Clip.h"

namespace zest {

/// The buttons of one screen, which answer once: using any of them disarms them all before it acts, so that
/// a second press cannot start the same thing twice.
class Buttons final : private Owner {
public:
    enum class WhenOff { Unchanged, Dimmed };

    /// `event` is `kPress` or `kClick`. `whenOff` is how the buttons look while they do not answer.
    Buttons(Owner* parent, std::string_view event, WhenOff whenOff = WhenOff::Unchanged);

    void arm(Clip& button, Action action) { arm(button, std::move(action), _whenOff); }
    /// Arms one button that looks otherwise than the rest while it does not answer.
    void arm(Clip& button, Action action, WhenOff whenOff);
    /// Arms it if `available`, and otherwise shows it dimmed.
    void offer(Clip& button, bool available, Action action);
    void disarm();

private:
    struct Armed {
        Ref<Clip> button;
        WhenOff whenOff;
    };

    std::string_view _event;
    WhenOff _whenOff;
    std::vector<Armed> _armed;
};

}  // namespace zest
