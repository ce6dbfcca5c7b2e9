/*
 * Connects the lobby's clips to the collaborators that act on them. wire has to run after the
 * scene is built, as wireMap looks up that map's stalls, and its handlers pass through the input
 * gate. The home button is attached apart, once a run, and bypasses the gate. A press on a stall
 * can be the start of a drag, so choosing a station waits for the release.
 */
#include "game/specialized/lobby/input/LobbyControls.h"

#include "game/reusables/ui/Sounds.h"
#include "game/specialized/lobby/RestaurantGame.h"

namespace zest {

void LobbyControls::wire() {
    wireMap();
    lobby().purchases().wireMap();

    const InputGate& input = lobby().input();
    // emplace destroys the former button first, so a rebuilt map does not leave two of them.
    _shopButton.emplace(this, lobby()["btShop"],
                        input.guard(Control::ShopButton, [this] { pressShopButton(); }));
    _gamesButton.emplace(this, lobby()["btGames"],
                         input.guard(Control::BonusButton, [this] { lobby().bonusHost().goGames(); }));
    onPress(Control::TaskStrip, "mcTask", [this] { pressStrip(); });
    onPress(Control::CoinCounter, "mcPunctaj", [this] { lobby().purchases().goShopCoins(); });
    onPress(Control::BonusButton, "btSpin", [this] { lobby().bonusHost().loadSpinWheel(); });
    onPress(Control::BonusButton, "btCrate", [this] { lobby().bonusHost().loadCrates(); });
    onPress(Control::MapSwitch, "btMap", [this] { lobby().changeMap(); });
    onPress(Control::MapSwitch, "btCity.mc", [this] { lobby().changeMap(); });

    // The frame stands for the destination, not for the shown map.
    for (const char* button : {"btMap", "btCity"}) lobby()[button].showFrame(otherMap(vars()._map));
    lobby().bonusHost().showButtons();
}

void LobbyControls::wireHomeButton() {
    Clip& home = (*vars()._mcRootAll)["btStopAll"];
    home.setVisible(!lobby().tutorial().isRunning());
    on(home, kClick, [this] { lobby().stopAllAndLoadLobby(); });
}

void LobbyControls::wireMap() {
    InputGate& input = lobby().input();
    onPress(Control::MapDrag, "mcL", [this](Event& press) { lobby().mapDrag().downLobby(press); });
    for (const Station station : lobby().scene().stations()) {
        Clip& stall = lobby().scene().station(station);
        input.wire(Control::Station, stall["mcLoc"], kRelease,
                   [this, station](Event& release) { alegeStatieLobby(station, release); });
        input.wire(Control::Station, stall["mcCeas.btFill"], kPress, [this, station](Event& press) {
            press.bubbles = false;  // or the map would be dragged behind the popup
            lobby().refillPopup().popUpFill(station);
        });
    }
}

void LobbyControls::onPress(Control control, std::string_view path, Handler handler) {
    lobby().input().wire(control, lobby()[path], kPress, std::move(handler));
}

void LobbyControls::alegeStatieLobby(Station station, const Event& release) {
    Tutorial& tutorial = lobby().tutorial();
    // In the tutorial a release on its station counts even after a drag, and other stations are
    // ignored. Otherwise isTap decides; it needs the press that MapDrag forgets on the stage's
    // release, so this handler must run before that one.
    const bool chosen =
        tutorial.isRunning() ? station == tutorial.station() : lobby().mapDrag().isTap(release);
    if (!chosen) return;
    tutorial.followed();
    lobby().stationPopup().loadPopUpChoose(station);
}

void LobbyControls::pressShopButton() {
    lobby().tutorial().followed();
    lobby().purchases().goShop();
}

void LobbyControls::pressStrip() {
    playEffect(*this, sound::kButton);
    if (lobby().tutorial().isRunning()) return lobby().tutorial().pointAtShopButton();
    lobby().tasks().loadTaskBar();
}

}  // namespace zest
