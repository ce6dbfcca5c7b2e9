#include "game/reusables/VarClass.h"

#include <stdexcept>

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
    // The saved balance would only stop at 0, and so hide a price that was let through unpaid.
    if (vars.saved().punctaj.get() + coins < 0) throw std::logic_error("a price is more than the balance");
    vars.saved().punctaj.add(coins);
    showCoins(vars);
}

}  // namespace zest
