/*
 * Takes the player from the map into a level and back. `loadStatie` resets the visit's values, and
 * `loadAll` then leads through `loadLevels` to `startLevel`. A reload event unloads the level and
 * runs `loadAll` again for another customer, while a finish event unloads it and returns to the
 * map. `_hold` survives reloads, so it marks the whole visit.
 */
#include "game/specialized/lobby/visit/LevelHost.h"

#include "game/reusables/ui/Outcomes.h"
#include "game/specialized/levels/levelsAs.h"
#include "game/specialized/lobby/RestaurantGame.h"

namespace zest {
namespace {

/// Long enough for the loading screen to be drawn before the work starts.
constexpr Duration kBreath = 50ms;

}  // namespace

void LevelHost::loadStatie(Station station) {
    _hold = lobby().input().hold(Control::CoinCounter);
    lobby().leaveMap();
    lobby().loadingScreen().showWithTip();

    vars()._modul = VarClass::kInLevel;
    vars()._statie = indexOf(station);
    vars()._finLevel = false;
    vars()._statieTaskBol = false;
    // Reset here and not in `loadAll`, so a reload within the visit does not clear them.
    vars()._nrCoins = 0;
    vars()._valXP = 0;
    vars()._doubledXP = 0;
    loadAll();
}

void LevelHost::finLevel() {
    unload();
    after(kBreath, [this] { htUnloadModule(); });
}

void LevelHost::loadAll() {
    vars()._client = lobby().arrivals().takeCustomer(kStations.at(vars()._statie));
    vars()._bolExit = false;
    after(kBreath, [this] { loadLevels(); });
}

void LevelHost::loadLevels() {
    const auto showProgress = [this](double share) { lobby().loadingScreen().showProgress(share); };
    loadModule("levels", showProgress, [this] { startLevel(); });
}

void LevelHost::startLevel() {
    lobby().loadingScreen().dissolve();
    _level = lobby()["mcLevels"].add<levelsAs>(vars());
    on(*_level, kFinLevel, [this] { finLevel(); });
    on(*_level, kReloadLevel, [this] { reloadLevel(); });
}

void LevelHost::reloadLevel() {
    unload();
    loadAll();
}

void LevelHost::unload() {
    _level->remove();
    lobby().loadingScreen().show();
}

void LevelHost::htUnloadModule() {
    runtime().releaseMemory();
    lobby().loadingScreen().dissolve();
    vars()._bolExit = true;
    // Released first, so that `isVisiting` is already false when the lobby takes over.
    _hold.release();
    lobby().returnToMap();
}

}  // namespace zest
