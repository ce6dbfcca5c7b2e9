#pragma once

#include "game/reusables/VarClass.h"
#include "game/reusables/connect/connectClass.h"
#include "game/reusables/saved/MirroredKeys.h"

namespace zest {

/// Sends the saved game to the server. One is made only once a Facebook player's mirror has loaded, so
/// nothing is ever sent over a record that has not been seen.
class saveDataServerClass final : public Owner {
public:
    saveDataServerClass(Owner* parent, VarClass& vars) : Owner(parent), _vars(vars) {}

    void saveData() {
        copyMirroredKeys(_vars.saved().store, *_vars.saveServerDataObject);
        _vars.saveServerDataObject->save();
    }

private:
    VarClass& _vars;
};

}  // namespace zest
