/*
 * Holds what the stations have in common: the order, the shelf, carrying, the tutorial, the
 * customer's patience and the way out. A press passes `_gate`, which asks `hand()` and the
 * tutorial; for a shelf item `pressItem` then turns to the overlays, to an action of the station
 * or to `downItem`, where the station's own `dropRules` decide what a drop does. `_busy`,
 * `_stopped` and an open overlay all make `hand()` answer Held, which is what blocks input. Done,
 * the end of the time and leaving all go through `stopLevel` before `_checkout` takes over.
 */
#include "game/specialized/levels/levelStationAs.h"

#include "game/reusables/analytics/analyticsAs.h"
#include "game/reusables/videoReward.h"
#include "game/rules/LevelSettings.h"

namespace zest {

using Hand = StationTutorial::Hand;

levelStationAs::levelStationAs(VarClass& vars, Station station, OrderRule drawOrder)
    : PausableLevel(vars),
      _station(station),
      _drawOrder(drawOrder),
      _root(add("level" + std::string(levelSettings(station).name))),
      _proxy(_root["mcDrag"]),
      _bolTutorial(saved().firstStatie.get(indexOf(station)) == SavedGame::kTutorialDue),
      _shelf(vars, station, _root),
      _patience(&_machineTime, _root["mcOrder.mcTimp.mcMask"],
                patienceAt(station, saved().stationLevel(station))),
      _tutorial(&_playTime, _root["mcSageata"], [this] { return hand(); }),
      _gate(
          &_playTime,
          [this](const Clip& control) { return hand() == Hand::Free && _tutorial.admitsControl(control); },
          [this] { _tutorial.controlUsed(); }),
      _carrier(
          &_playTime, [this](const Clip& target) { return _tutorial.admitsTarget(target); },
          [this](bool landed) { _tutorial.dropped(landed); }),
      _overlays(*this, _root, station,
                {.pause = [this](bool paused) { setLevelPaused(paused); },
                 .itemBought = [this] { _shelf.seteazaElemente(); },
                 .leave = [this] { leave(); }}),
      _checkout(*this, _root, station) {
    _root.setPosition(kStage.centre());
    _root["mcClient"].showFrame(vars._client);
    _root["btDone"].setVisible(false);

    for (const ItemCode code : _shelf.all().codes()) {
        const Condition offered = [this, code] { return offersItem(code); };
        wireWhile(offered, _shelf[code], [this, code] { pressItem(code); });
    }
    wire(_root["btDone"], [this] { doneLevel(); });
    wire((*vars._mcRoot)["btMenu"], [this] { loadPopMenu(); });
}

void levelStationAs::startLevel() {
    vars().analyticsEv->trackScreenView("Level " + std::string(levelSettings(_station).name) + " C" +
                                        std::to_string(vars()._nrCliente) + " L" +
                                        std::to_string(saved().level.get()));

    OrderDraw draw(_shelf.ownership(), _bolTutorial, random());
    _drawOrder(draw);
    vars()._arrReteta = draw.order();
    vars()._arrElemPuse.clear();
    showOrder(_root["mcOrder"]);
    _shelf.seteazaElemente();

    // In the tutorial the patience is not started, so its time cannot end the level.
    if (_bolTutorial) {
        loadTutorial();
    } else {
        _patience.start([this] { finalTimpGatit(); });
    }
}

void levelStationAs::stopLevel() {
    // Set first, so that `hand()` answers Held and the menu and bank calls do nothing from here
    // on. `stopStation` may hide the dish but must leave it readable, because `doneLevel` calls
    // `collectDish` afterwards.
    _stopped = true;
    _carrier.putBack();
    _overlays.close();
    _tutorial.stop();
    _playTime.cancelAll();
    stopStation();
    for (const std::string_view name : {"mcClient", "mcOrder", "btDone", "mcDrag"}) {
        _root[name].setVisible(false);
    }
}

void levelStationAs::loadPopMenu() {
    if (!_stopped) _overlays.loadPopMenu();
}

void levelStationAs::openBank() {
    if (!_stopped) _overlays.openBank();
}

void levelStationAs::wire(Clip& control, Action action) {
    _gate.wire(control, std::move(action));
}

void levelStationAs::wireWhile(Condition applies, Clip& control, Action action) {
    _gate.wire(control, std::move(action), std::move(applies));
}

void levelStationAs::wireItem(ItemCode code, Action action) {
    _itemActions[code] = std::move(action);
}

void levelStationAs::wireToBin(Clip& dish, Action reset) {
    const Action throwAway = [this, reset = std::move(reset)] {
        reset();
        _shelf.seteazaElemente();
    };
    wire(dish, [this, &dish, throwAway] { carry(dish, {binRule(throwAway)}); });
}

void levelStationAs::carry(Clip& thing, DropRules rules, Action onReturn) {
    _carrier.carry(thing, std::move(rules), std::move(onReturn));
}

DropRule levelStationAs::binRule(Action throwAway) const {
    Clip& bin = _root["mcGunoi"];
    const Action swallow = [&bin, throwAway = std::move(throwAway)] {
        bin.playFrom(1);
        throwAway();
    };
    return {bin, swallow};
}

void levelStationAs::pour(ItemCode code, Action onEnd, Frame from) {
    // Kept because the clip that is carried also plays the pouring, and has to return to its place
    // afterwards.
    const Point parking = _proxy.position();
    _proxy.showFrame(code);
    _proxy.setPosition(_root["mcPourSpot"].position());
    _proxy.raise();
    _shelf.setAway(code, leavesShelf(code));

    const Action finalAnimSos = [this, code, parking, onEnd = std::move(onEnd)] {  // it has run
        _proxy["mc"].showFrame(1);
        _proxy.showFrame(1);
        _proxy.setPosition(parking);
        _shelf.setAway(code, false);
        if (onEnd) onEnd();
    };
    playAlone(_proxy["mc"], "finalAnim", finalAnimSos, from);
}

void levelStationAs::playOnce(Clip& clip, std::string_view endEvent, Action onEnd, Frame from) {
    clip.playFrom(from);
    _playTime.on(clip, endEvent, std::move(onEnd));
}

void levelStationAs::playAlone(Clip& clip, std::string_view endEvent, Action onEnd, Frame from) {
    _busy = true;
    const Action finish = [this, onEnd = std::move(onEnd)] {
        // Cleared before `onEnd`, which may start another animation and set it again; the other
        // order would unlock the player in the middle of that one.
        _busy = false;
        onEnd();
    };
    playOnce(clip, endEvent, finish, from);
}

void levelStationAs::replaceIf(bool taken, Action place) {
    if (taken) return loadPopReplace(std::move(place));
    place();
}

void levelStationAs::watchVideo(Action onWatched) {
    if (!vars()._videoBol) return;
    // Holds input until the video reports either way; both callbacks must clear it, or the level
    // would stay locked.
    _busy = true;
    const Action reward = [this, onWatched = std::move(onWatched)] {
        _busy = false;
        onWatched();
    };
    // The reward is due even if the customer has left meanwhile.
    vars().videoEv->showVideo(*this, reward, [this] { _busy = false; });
}

void levelStationAs::showDone(bool shown) {
    // In the tutorial the button belongs to the last step, which reveals it when its turn comes.
    if (!_bolTutorial) _root["btDone"].setVisible(shown);
}

void levelStationAs::doneLevel(Duration wait, Action onChecked) {
    stopLevel();
    vars()._bolExit = true;
    ServedDish dish = collectDish();
    // Replaces the list only after `collectDish`, as `ToppingLayers::codes` may have read the old
    // one for its result.
    vars()._arrElemPuse = std::move(dish.codes);

    const Action check = [this, cooked = dish.cooked, onChecked = std::move(onChecked)] {
        _checkout.serve(cooked, _patience.used(), onChecked);
    };
    // `stopLevel` has already cancelled what ran on `_playTime`, so a delayed check is scheduled
    // on the level itself.
    if (wait == 0s) return check();
    after(wait, check);
}

TutorialSteps levelStationAs::dragEach(const ItemCodes& codes, const Clip& target) const {
    TutorialSteps steps;
    for (const ItemCode code : codes) steps.push_back(TutorialStep::drag(_shelf[code], target));
    return steps;
}

Hand levelStationAs::hand() const {
    // Held is tested first, so a thing that is still being carried does not count while an overlay
    // is open.
    if (_stopped || _busy || _overlays.open()) return Hand::Held;
    return _carrier.carrying() ? Hand::Carrying : Hand::Free;
}

void levelStationAs::pressItem(ItemCode code) {
    if (!_shelf.owned(code)) return _overlays.clickItem(code);
    const auto action = _itemActions.find(code);
    if (action == _itemActions.end()) return downItem(code);
    action->second();
}

void levelStationAs::downItem(ItemCode code) {
    _proxy.showFrame(code);
    _shelf.setAway(code, leavesShelf(code));
    // The rules are built anew for each pick-up, so a station can choose them by its state at that
    // moment, as the ice-cream one does. The last argument is the `onReturn` action, which shows
    // the item on the shelf again.
    carry(_proxy, dropRules(code), [this, code] { _shelf.setAway(code, false); });
}

void levelStationAs::loadTutorial() {
    Clip& done = _root["btDone"];
    _tutorial.start(tutorialSteps() + TutorialSteps{TutorialStep::press(done).revealing(done)});
}

void levelStationAs::setLevelPaused(bool paused) {
    // What is in the hand goes back first, so that nothing is left hanging during the pause.
    if (paused) _carrier.putBack();
    _machineTime.setPaused(paused);
}

void levelStationAs::leave() {
    stopLevel();
    _checkout.backToLobby();
}

void levelStationAs::finalTimpGatit() {
    // No dish is collected here: time has run out, and the checkout gets only the patience used.
    stopLevel();
    vars()._bolExit = true;
    _checkout.finalTimpGatit(_patience.used());
}

}  // namespace zest
