#pragma once

#include "game/reusables/ui/Component.h"

namespace zest {

/// The end of one customer: the order check, the pay and the result popup, and then the level's last word to
/// the lobby, "finLevel" or "reloadLevel".
class Checkout : public Owner {
public:
    Checkout(Component& level, Clip& scene, Station station);

    /// Checks the dish that `VarClass` holds and has it paid. `onChecked` runs as the check closes.
    void serve(bool cooked, Duration timeUsed, Action onChecked);
    /// The customer has left unserved after waiting for `patience`.
    void finalTimpGatit(Duration patience);
    void backToLobby();

private:
    void finalVerify(bool cooked);
    void countForTask();
    void endDayPopUp(Duration timeUsed, bool timedOut);

    Component& _level;
    VarClass& _vars;
    Clip& _scene;
    Station _station;
};

}  // namespace zest
