/*
 * Prepares a guest's save on disk, then plays the game through taps and drags. Steps that change
 * the screen wait for its new state before they return, so calls can follow one another directly.
 * startWith() quits the app before it writes, and enter() builds on openStation(), which changes
 * map and drags as needed.
 */
#include "support/Guest.h"

#include "game/specialized/lobby/RestaurantGame.h"
#include "platform/files/FileStores.h"

namespace zest {

void Guest::writeSave(const SaveEdit& edit) {
    FileStores stores{folder.path()};
    SavedGame save{stores.open(kName)};
    save.writeDefaults(player.device.now);
    save.writePriceTables();
    save._firstBol.set(false);
    save.pasTutorial.set(4);
    save.ads.set(false);
    save.rateGame.set(false);
    for (const Station station : kStations) save.firstStatie.set(indexOf(station), SavedGame::kTutorialDone);
    // Runs after the defaults and before the flush, so the caller's values win over those set
    // above and reach the disk with them.
    if (edit) edit(save);
    save.flush();
}

void Guest::start() {
    player.launch();
    press("bt_login");
    pressPlay();
}

void Guest::startWith(const SaveEdit& edit) {
    player.quit();
    writeSave(edit);
    start();
}

void Guest::pressPlay() {
    press("bt_play");
    player.until("mcPunctaj");
}

void Guest::changeMap() {
    press("btMap");
    player.untilGone("mcLoading");
}

void Guest::openStation(Station station) {
    if (vars()._map != mapOf(station)) changeMap();
    const Clip& spot = lobby().scene().station(station)["mcLoc"];
    bringIntoView(spot);
    player.tap(spot);
    player.until("mcSelect");
}

Clip& Guest::enter(Station station) {
    openStation(station);
    player.tap("mcSelect.btEnter");
    const auto& hosted = player.clip("mcLevels").children();
    player.waitFor([&hosted] { return !hosted.empty(); }, "the level");
    return *hosted.front();
}

void Guest::leaveByMenu() {
    player.tap("btMenu");
    player.tap("popMenuLobby.btYes");
    player.waitFor([this] { return vars()._modul == VarClass::kInLobby; }, "the map");
}

void Guest::bringIntoView(const Clip& onMap) {
    const Point grip = player.reach(player.until("mcPodea"));
    // The map moves with the finger, so the drag is the gap between centres: with the stage's at
    // (400, 240) and the clip's at (700, 200), it is (-300, 40).
    const Point offset = kStage.centre() - onMap.stageBounds().centre();
    player.down(grip);
    player.wait(100ms);
    player.glide(grip + offset);
    player.up();
    // Left open, that popup would satisfy openStation()'s wait for "mcSelect" at once, perhaps for
    // the wrong station.
    if (player.shown("mcSelect")) player.tap("mcSelect.btX");  // the drag happened to end on a station
}

void Guest::onDisk(const std::function<void(const SavedGame&)>& read) const {
    FileStores stores{folder.path()};
    // The save is a temporary, so `read` must not keep a reference to it.
    read(SavedGame{stores.open(kName)});
}

RestaurantGame& Guest::lobby() const {
    return dynamic_cast<RestaurantGame&>(*vars()._mcRoot);
}

void unlockStations(SavedGame& saved, int level) {
    for (const Station station : kStations) saved.levelStation.set(indexOf(station), level);
}

void ownAllItems(SavedGame& saved) {
    for (const Station station : kStations) {
        // Item codes start at 1, so the count itself is the last code.
        for (ItemCode item = 1; item <= itemCount(station); ++item) saved.ownItem(station, item);
    }
}

}  // namespace zest
