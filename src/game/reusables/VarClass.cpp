#include "game/reusables/VarClass.h"

#include "engine/display/Clip.h"

namespace zest {

void saveToMirror(VarClass&) {}

void saveGame(VarClass& vars) {
    saveToMirror(vars);
    vars.saved().flush();
}

void showCoins(VarClass& vars) {
    (*vars._mcPunctaj)["txtPunctaj"].setText(vars.saved().punctaj.get());
}

}  // namespace zest
