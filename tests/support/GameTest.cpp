/*
 * Prepares saves for the guest player and brings the game up on them. A save is built from the
 * defaults, changed by the test's own edit and flushed to the folder that the game uses; the game
 * is then launched and taken to the lobby.
 */
#include "support/GameTest.h"

#include "platform/files/FileStores.h"

namespace zest {
namespace {

// Writing and reading back must open the same store, so both take the name from here.
constexpr const char* kGuest = "GuestTarn2";

}  // namespace

void GameTest::writeSave(const SaveEdit& edit) {
    FileStores stores{folder.path()};
    SavedGame save{stores.open(kGuest)};
    save.writeDefaults(player.device.now);
    save.writePriceTables();
    save._firstBol.set(false);
    save.pasTutorial.set(4);
    save.ads.set(false);
    save.rateGame.set(false);
    for (const Station station : kStations) save.firstStatie.set(indexOf(station), 2);
    // Runs after all the defaults, so a test can override any of them, and before the flush, so
    // that its changes reach the disk.
    if (edit) edit(save);
    save.flush();
}

void GameTest::start() {
    player.launch();
    player.tap(player.until("bt_play"));
    player.until("mcPunctaj");
}

void GameTest::startWith(const SaveEdit& edit) {
    player.quit();
    writeSave(edit);
    start();
}

void GameTest::onDisk(const std::function<void(const SavedGame&)>& read) const {
    // A fresh store sees what was really written, not what the running game holds in memory. The
    // SavedGame lasts only for this call, so `read` must not keep a reference to it.
    FileStores stores{folder.path()};
    read(SavedGame{stores.open(kGuest)});
}

void unlockStations(SavedGame& saved, int level) {
    for (const Station station : kStations) saved.levelStation.set(indexOf(station), level);
}

void ownAllItems(SavedGame& saved) {
    for (const Station station : kStations) {
        // Item codes start at 1, so the last one equals the count.
        for (ItemCode item = 1; item <= itemCount(station); ++item) saved.ownItem(station, item);
    }
}

}  // namespace zest
