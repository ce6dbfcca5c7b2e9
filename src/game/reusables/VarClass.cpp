#include "game/reusables/VarClass.h"

#include "engine/display/Clip.h"
#include "game/reusables/connect/saveDataServerClass.h"

namespace zest {

void saveToMirror(VarClass& vars) {
    if (vars._saveDataServer) vars._saveDataServer->saveData();
}

void saveGame(VarClass& vars) {
    saveToMirror(vars);
    vars.saved().flush();
}

void showCoins(VarClass& vars) {
    (*vars._mcPunctaj)["txtPunctaj"].setText(vars.saved().punctaj.get());
}

void addCoins(VarClass& vars, int coins) {
    vars.saved().punctaj.add(coins);
    showCoins(vars);
}

}  // namespace zest
