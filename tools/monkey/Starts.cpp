/*
 * Writes the saves from which a run can start, by handing the guest a function that fills one in.
 * A new game needs no save at all, so nothing is written for it.
 */
#include "monkey/Starts.h"

namespace zest {
namespace {

constexpr int kFlowersPlaced = 50;

void makeMidGame(SavedGame& save) {
    unlockStations(save);
    save.levelStation.set(indexOf(Station::Pizza), 0);  // the task list will ask for it
    save.firstStatie.reset();
    // One level short of what the last station asks for, with experience already gathered towards
    // it.
    save.level.set(playerLevelFor(kStations.back()) - 1);
    save.xp.set(90);
    save.punctaj.set(6000);
    save.spin.set(20);
    save.scratch.set(20);
    save.ads.set(true);
    save.rateGame.set(true);
}

void makeAllOwned(SavedGame& save) {
    unlockStations(save, kTopStationLevel);
    ownAllItems(save);
    save.firstStatie.reset();
    for (int floor = 0; floor < designCount(DecorationKind::Floors); ++floor) save.ownFloor(floor);
    for (int slot = 0; slot < kFlowersPlaced; ++slot) {
        save.setSlot(1, DecorationKind::Flowers, slot, SavedGame::slotFrame(0));
    }
    save.level.set(playerLevelFor(kStations.back()));
    // Just 100 below the largest count, so that modest earnings are enough to reach the limit.
    save.punctaj.set(kLargestCount - 100);
}

}  // namespace

void prepare(Guest& guest, Start start) {
    if (start != Start::New) guest.writeSave(start == Start::MidGame ? makeMidGame : makeAllOwned);
}

}  // namespace zest
