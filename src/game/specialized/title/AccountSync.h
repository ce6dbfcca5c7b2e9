#pragma once

#include <optional>

#include "game/reusables/VarClass.h"
#include "game/reusables/connect/connectClass.h"
#include "game/reusables/connect/saveDataServerClass.h"

namespace zest {

/// Brings a Facebook player's saved game and its copy on the server into line, and keeps the mirror for the
/// rest of the run. If the mirror cannot be loaded, the run goes on with the device's copy alone.
class AccountSync final : public Owner {
public:
    AccountSync(Owner* parent, VarClass& vars) : Owner(parent), _vars(vars) {}

    /// `onReady` runs once, whatever the server does.
    void start(bool online, Action onReady);

private:
    void settleCopies();
    void goOnAlone();
    void backUp(Store& loser);

    VarClass& _vars;
    std::optional<connectClass> _mirror;
    std::optional<saveDataServerClass> _saver;
    Action _onReady;
};

}  // namespace zest
