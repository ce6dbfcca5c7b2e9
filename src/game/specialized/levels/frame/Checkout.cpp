/*
 * Takes a customer from the served dish to the result popup. `serve` opens the order check, and
 * its closing works out the pay and then opens the result; a customer who ran out of patience
 * skips the check and gets there with zero pay. Pay and mistakes travel through `VarClass`, and
 * the button chosen on the result decides which event the level sends.
 */
#include "game/specialized/levels/frame/Checkout.h"

#include "game/reusables/endDayClass.h"
#include "game/reusables/ui/Outcomes.h"
#include "game/reusables/ui/Outpost.h"
#include "game/reusables/verifyClass.h"
#include "game/rules/LevelSettings.h"

namespace zest {

Checkout::Checkout(Component& level, Clip& scene, Station station)
    : Owner(&level), _level(level), _vars(level.vars()), _scene(scene), _station(station) {}

void Checkout::serve(bool cooked, Duration timeUsed, Action onChecked) {
    Clip& check = _scene.add<verifyClass>(_vars);
    check.setPosition(Point{} - _scene.position());  // it is laid out for the stage
    on(check, kClosePop, [this, &check, cooked, timeUsed, onChecked = std::move(onChecked)] {
        check.remove();
        if (onChecked) onChecked();
        finalVerify(cooked);
        endDayPopUp(timeUsed, false);
    });
}

// The amounts are zeroed because `finalVerify` does not run here, and an earlier customer's pay
// would otherwise remain in them.
void Checkout::finalTimpGatit(Duration patience) {
    _vars._nrCoins = 0;
    _vars._valXP = 0;
    _vars._doubledXP = 0;
    endDayPopUp(patience, true);
}

void Checkout::backToLobby() {
    // Set before the event goes out, so its listeners already find the flag. The way to the next
    // client leaves it alone.
    _vars._finLevel = true;
    _level.dispatch(kFinLevel);
}

void Checkout::finalVerify(bool cooked) {
    SavedGame& saved = _vars.saved();
    _vars._statieTaskBol = true;
    saved.firstStatie.set(indexOf(_station), SavedGame::kTutorialDone);
    countForTask();

    const Pay pay = payFor({.station = _station,
                            .stationLevel = saved.stationLevel(_station),
                            .mistakes = _vars._gresit,
                            .cooked = cooked,
                            .firstGame = saved.inFirstRun()});
    saved.xp.add(pay.xp);
    _vars._valXP += pay.xp;
    _vars._nrCoins = pay.coins;
    // Counted after the pay, so with `_gresit` at 1 an uncooked dish is paid with 1 mistake, and
    // the next one starts from 2.
    if (!cooked) ++_vars._gresit;
}

void Checkout::countForTask() {
    SavedGame& saved = _vars.saved();
    const std::vector<Task> tasks = saved.tasks();
    if (!saved.taskBol.get() || tasks.empty() || !countsCustomers(saved.tipTask.get(), _station)) return;
    // Stops at the first task's target: with a target of 5, a count of 4 becomes 5 and then stays
    // there.
    if (saved.nrTaskComplete.get() < tasks.front().target) saved.nrTaskComplete.add(1);
}

void Checkout::endDayPopUp(Duration timeUsed, bool timedOut) {
    Clip& result = outpostOf(
        _level, _vars._mcRootAll->add<endDayClass>(_vars, _station, _vars._client, timeUsed, timedOut));
    on(result, kClosePop, [this, &result] {
        result.remove();
        backToLobby();
    });
    on(result, kNextClient, [this, &result] {
        result.remove();
        _level.dispatch(kReloadLevel);
    });
}

}  // namespace zest
