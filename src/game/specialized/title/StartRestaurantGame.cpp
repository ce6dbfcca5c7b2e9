#include "game/specialized/title/StartRestaurantGame.h"

#include "game/reusables/connect/Probe.h"
#include "game/specialized/lobby/RestaurantGame.h"
#include "game/specialized/title/RemoteSettings.h"

namespace zest {
namespace {

constexpr int kGameFrame = 2;
constexpr std::array kTips = {"Try complete tasks to get more XP and Coins!",
                              "Serve your customers according to their order to earn maximum Coins!"};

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
    _snd.emplace(this, vars(), "fundal", (*this)["btSound"]);
    vars()._mcRootAll = *this;
    (*this)["bt_more"].setAlpha(0.5);
}

void StartRestaurantGame::goGame() {
    (*this)["fer_loading"].setVisible(true);
    (*this)["fer_loading.txtText"].setText(kTips.at(random().draw(1)));
    if (!vars()._loginBol) return goStartGame();
    _account.start(_signIn.online(), [this] { goStartGame(); });
}

void StartRestaurantGame::goStartGame() {
    for (const char* name : {"mcCover", "mcMenu", "bt_play", "bt_more"}) (*this)[name].remove();
    showFrame(kGameFrame);
    after(50ms, [this] { loadLobby(); });
}

void StartRestaurantGame::loadLobby() {
    Clip& window = (*this)["fer_loading"];
    const auto showProgress = [&window](double share) {
        window["txtProcent"].setText(std::to_string(static_cast<int>(share * 100)) + "%");
    };
    loadModule("lobby", showProgress, [this, &window] {
        window.remove();
        add<RestaurantGame>(vars());
        (*this)["btSound"].raise();
        (*this)["btStopAll"].raise();
    });
}

}  // namespace zest
