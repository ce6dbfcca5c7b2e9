#pragma once

#include "engine/core/Emitter.h"
#include "game/reusables/VarClass.h"

namespace zest {

/// The one way to offer something for a video. `VarClass::_videoBol` says whether one is loaded.
class videoReward final : public Emitter {
public:
    videoReward(Owner* parent, VarClass& vars) : Emitter(parent), _vars(vars) {}

    /// Runs exactly one of the two actions, on a later step, unless `caller` has gone by then. A call made
    /// while another is open fails by itself and leaves that one alone.
    void showVideo(Owner& caller, Action onWatched, Action onFailed = {});

private:
    void decide(std::string_view outcome);

    VarClass& _vars;
    Owner _reports{this};
    bool _open = false;
};

}  // namespace zest
