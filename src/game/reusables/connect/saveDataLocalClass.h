#pragma once

#include "game/reusables/VarClass.h"
#include "game/reusables/connect/connectClass.h"
#include "game/reusables/saved/MirroredKeys.h"

namespace zest {

/// Restores the server's copy into the saved game.
class saveDataLocalClass {
public:
    explicit saveDataLocalClass(VarClass& vars) : _vars(vars) {}

    void saveData() {
        copyMirroredKeys(*_vars.saveServerDataObject, _vars.saved().store);
        _vars.saved().flush();
    }

private:
    VarClass& _vars;
};

}  // namespace zest
