/*
 * Leads from the title screen to the lobby. Construction puts the services into the shared
 * `VarClass` and starts the probe, whose answer shows the title and lets sign-in ask what is open.
 * Once sign-in settles, Play is armed, and a press goes through the account step, if there is a
 * login, to loading the lobby module.
 */
#include "game/specialized/title/StartRestaurantGame.h"

#include "game/reusables/connect/Probe.h"
#include "game/reusables/ui/Animations.h"
#include "game/reusables/ui/Sounds.h"
#include "game/reusables/ui/Texts.h"
#include "game/specialized/lobby/RestaurantGame.h"
#include "game/specialized/title/RemoteSettings.h"

namespace zest {
namespace {

constexpr int kGameFrame = 2;
/// Long enough for the loading window to be drawn before the work starts.
constexpr Duration kBreath = 50ms;

}  // namespace

StartRestaurantGame::StartRestaurantGame(VarClass& vars) : Component(vars, "StartRestaurantGame") {
    (*this)["btStopAll"].setVisible(false);
    vars._bolExit = true;
    vars.analyticsEv = _analytics;
    vars.fbVar = _social;
    vars.videoEv = _video;
    vars.adsEv = _ads;
    vars.rateAppVar = _rating;
    readSoundSwitches();

    checkURL(*this, vars.settings, [this](bool online) {
        updateStage();
        _signIn.checkLoadPop(online);
    });
    requestRemoteSettings(*this, vars);
}

void StartRestaurantGame::readSoundSwitches() {
    DeviceProfile& profile = vars()._gamePlay;
    // While `_guest` is unset, both switches are put at 1 before they are copied to the shared
    // variables; after that the stored values stand.
    if (!profile._guest.isSet()) {
        profile._vol.set(1);
        profile._volE.set(1);
    }
    vars()._vol = profile._vol.get();
    vars()._volE = profile._volE.get();
}

void StartRestaurantGame::updateStage() {
    (*this)["fer_loading"].setVisible(false);
    _analytics.trackScreenView("Start game");
    // Made only here, so `_snd` stays empty until the probe has answered.
    _snd.emplace(this, vars(), sound::kMusic, (*this)["btSound"]);
    vars()._mcRootAll = *this;
    setDimmed((*this)["bt_more"], true);
}

void StartRestaurantGame::goGame() {
    (*this)["fer_loading"].setVisible(true);
    (*this)["fer_loading.txtText"].setText(drawLoadingTip(random()));
    // Without a login the account step is skipped; with one, the title is cleared only when that
    // step calls back.
    if (!vars()._loginBol) return goStartGame();
    _account.start(_signIn.online(), [this] { goStartGame(); });
}

void StartRestaurantGame::goStartGame() {
    for (const char* name : {"mcCover", "mcMenu", "bt_play", "bt_more"}) (*this)[name].remove();
    showFrame(kGameFrame);
    after(kBreath, [this] { loadLobby(); });
}

void StartRestaurantGame::loadLobby() {
    // Both callbacks use this reference, so the window is removed only when loading is done.
    Clip& window = (*this)["fer_loading"];
    const auto showProgress = [&window](double share) {
        // The cast drops the fraction: a share of 0.756 shows as 75.
        window["txtProcent"].setText(percentText(static_cast<int>(share * 100)));
    };
    loadModule("lobby", showProgress, [this, &window] {
        window.remove();
        add<RestaurantGame>(vars());
        (*this)["btSound"].raise();
        (*this)["btStopAll"].raise();
    });
}

}  // namespace zest
