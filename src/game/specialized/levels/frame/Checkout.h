#pragma once

#include "game/reusables/ui/Component.h"

namespace zest {

/// The end of one customer: the order check, the pay and the result popup, and then the level's last word to
/// the lobby, `kFinLevel` or `kReloadLevel`.
class Checkout final : public Owner {
public:
    Checkout(Component& level, Clip& scene, Station station);

    /// Checks the dish that `VarClass` holds and has it paid. `onChecked` runs as the check closes.
    void serve(bool cooked, Duration timeUsed, Action onChecked);
    /// The customer has left unserved after waiting for `patience`.
    void finalTimpGatit(Duration patience);
    void backToLobby();

private:
    void finalVerify(bool cooked);  // the check is over: works out the pay
    void countForTask();
    void endDayPopUp(Duration timeUsed, bool timedOut);  // opens the result

    Component& _level;
    VarClass& _vars;
    Clip& _scene;
    Station _station;
};

}  // namespace zest
