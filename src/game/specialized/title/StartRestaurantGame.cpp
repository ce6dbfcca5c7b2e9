#include "game/specialized/title/StartRestaurantGame.h"

#include "game/specialized/lobby/RestaurantGame.h"

namespace zest {

StartRestaurantGame::StartRestaurantGame(VarClass& vars) : Component(vars, "StartRestaurantGame") {
    vars.analyticsEv = _analytics;
    vars.videoEv = _video;
    vars.adsEv = _ads;
    vars._bolExit = true;
    vars._mcRootAll = *this;
    (*this)["btStopAll"].setVisible(false);
    (*this)["fer_loading"].setVisible(false);
    on((*this)["bt_play"], kClick, [this] { goGame(); });
}

void StartRestaurantGame::goGame() {
    vars()._idLog = "GuestTarn2";
    vars().saveDataObject.emplace(runtime().platform().stores.open(vars()._idLog));
    for (const char* name : {"mcCover", "mcMenu", "bt_play", "bt_more"}) (*this)[name].remove();
    loadModule("lobby", {}, [this] {
        add<RestaurantGame>(vars());
        (*this)["btSound"].raise();
        (*this)["btStopAll"].raise();
    });
}

}  // namespace zest
