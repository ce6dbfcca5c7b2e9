/*
 * Orders the steps by which the lobby starts, changes map, gives way to a level and comes back.
 * The constructor does the once-a-run setup; showing a map then goes through loadElemLobby, which
 * rebuilds the scene and what is attached to it. The current map, the end of a level and the
 * experience tally are passed along in VarClass.
 */
#include "game/specialized/lobby/RestaurantGame.h"

#include "game/reusables/analytics/analyticsAs.h"
#include "game/reusables/animXPClass.h"

namespace zest {

RestaurantGame::RestaurantGame(VarClass& vars) : Component(vars, "RestaurantGame") {
    vars._mcRoot = *this;
    vars._mcPunctaj = (*this)["mcPunctaj"];
    updateStage();
    startRun();
    loadElemLobby();
    _tutorial.loadTutorial();
    _returnSequence.catchUp();
}

void RestaurantGame::showMap(int map) {
    vars()._map = map;
    loadElemLobby();
}

void RestaurantGame::changeMap() {
    const int map = otherMap(vars()._map);
    // Undoes a preview while the old map still stands. showMap alone leaves the purchase open,
    // which previewing a station on the other map relies on.
    _purchases.dismiss();
    _loadingScreen.showRideTo(map);
    showMap(map);
}

void RestaurantGame::leaveMap() {
    _purchases.dismiss();
    closePopups();
    _cityHint.cancelAll();
    _scene.remove();
    (*this)["mcTask"].setVisible(false);
    showFrame("level");
}

void RestaurantGame::returnToMap() {
    _purchases.dismiss();
    showFrame("lobby");
    updateStage();
    loadElemLobby();
    // exchange clears the flag, so a finished level runs the return sequence once.
    if (std::exchange(vars()._finLevel, false)) return _returnSequence.run();
    _returnSequence.catchUp();
}

void RestaurantGame::stopAllAndLoadLobby() {
    if (_levelHost.isPlaying()) return _levelHost.finLevel();
    if (_levelHost.isVisiting()) return;
    _purchases.dismiss();
    loadElemLobby();
    _returnSequence.skipAdvertWait();
}

void RestaurantGame::animXPPuncte(Action then) {
    animXPClass::play(*this, vars(), [this, then = std::move(then)] {
        _tasks.setTask();  // a level-up hides the strip, and may bring new tasks
        if (then) then();
    });
}

void RestaurantGame::grantExperience(int points, Action then) {
    saved().xp.add(points);
    saveGame(vars());
    // A visit that is under way keeps its own tally.
    const int tally = std::exchange(vars()._valXP, points);
    // With a tally of 40 and a grant of 15, the animation is started with 15 and the tally is 40
    // again afterwards.
    animXPPuncte(std::move(then));
    vars()._valXP = tally;
}

void RestaurantGame::startRun() {
    saved().writePriceTables();
    // Comes first, since the run count, the home button and the arrival clocks below ask the
    // tutorial for its state.
    _tutorial.resumeOrAbandon();
    saved().nrOpen.set(_tutorial.isRunning() ? 1 : saved().nrOpen.get() + 1);
    _controls.wireHomeButton();
    _arrivals.startRun();
    _cityHint.schedule();
}

void RestaurantGame::updateStage() {
    saved().email.set(vars()._email);
    saved().writeDefaults(runtime().date());
    _bonusHost.renewPeriods();
}

void RestaurantGame::loadElemLobby() {
    closePopups();
    vars()._modul = VarClass::kInLobby;
    vars().analyticsEv->trackScreenView("Lobby");
    animXPClass::showBar(vars());
    showCoins(vars());

    // The scene precedes the controls, which are wired to the stalls of this map.
    _scene.build();
    _mapDrag.scrollTo(MapDrag::kOpeningView);
    _controls.wire();
    _arrivals.prefill(vars()._map);
    _arrivals.pornesteTimpCliente();
    saveGame(vars());
}

void RestaurantGame::closePopups() {
    _stationPopup.closePopChoose();
    _refillPopup.closePopFill();
    _tasks.closeTask();
}

}  // namespace zest
