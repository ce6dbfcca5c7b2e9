/*
 * Settles which copy of an account's progress counts before the title goes on. With the mirror
 * loaded, `settleCopies` compares both copies, backs up the loser if told to, and saves the winner
 * over it. Offline or after an error, `goOnAlone` keeps the device's copy and may set
 * `begunBlind`, which tells a later settlement that this game was begun without sight of the
 * server.
 */
#include "game/specialized/title/AccountSync.h"

#include <nlohmann/json.hpp>

#include "engine/Runtime.h"
#include "game/reusables/connect/saveDataLocalClass.h"
#include "game/rules/AccountCopies.h"

namespace zest {
namespace {

std::optional<Progress> progressIn(Store& store) {
    const SavedGame game{store};
    // A store without experience counts as no game at all, which differs from a game whose
    // experience is 0.
    if (!game.xp.isSet()) return std::nullopt;
    return Progress{.level = game.level.get(), .xp = game.xp.get()};
}

}  // namespace

void AccountSync::start(bool online, Action onReady) {
    _onReady = std::move(onReady);
    if (!online) return goOnAlone();

    _mirror.emplace(this, _vars.settings.saveServer, _vars._appID, _vars._idLog);
    on(*_mirror, connectClass::ERROR, [this] { goOnAlone(); });
    on(*_mirror, connectClass::LOADED, [this] {
        // An error reported after this point would otherwise run `_onReady` a second time.
        off(*_mirror, connectClass::ERROR);
        settleCopies();
        _onReady();
    });
}

void AccountSync::settleCopies() {
    _vars.saveServerDataObject = *_mirror;
    _vars._saveDataServer = _saver.emplace(this, _vars);
    _vars._saveDataBol = true;

    DeviceProfile& profile = _vars._gamePlay;
    Store& device = _vars.saved().store;
    const Settlement settlement = settle({.device = progressIn(device),
                                          .server = progressIn(*_mirror),
                                          .deviceBegunBlind = profile.begunBlind.get() == _vars._idLog});
    const bool deviceWins = settlement.winner == Copy::Device;
    // Has to come before the saving below, which overwrites the losing copy.
    if (settlement.backUpLoser) backUp(deviceWins ? *_mirror : device);
    if (deviceWins) {
        _saver->saveData();
    } else {
        saveDataLocalClass{_vars}.saveData();
    }

    profile.begunBlind.reset();
    profile.store.flush();
}

void AccountSync::goOnAlone() {
    // The lobby is about to fill an empty store with defaults, which must not pass for the account's real
    // game.
    if (!progressIn(_vars.saved().store)) {
        _vars._gamePlay.begunBlind.set(_vars._idLog);
        _vars._gamePlay.store.flush();
    }
    _onReady();
}

void AccountSync::backUp(Store& loser) {
    Store& backup = runtime().platform().stores.open(_vars._idLog + "Backup");
    backup.data() = loser.data();
    backup.flush();
}

}  // namespace zest
