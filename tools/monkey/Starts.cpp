#include "monkey/Starts.h"

namespace zest {
namespace {

void makeMidGame(SavedGame& save) {
    unlockStations(save);
    save.levelStation.set(indexOf(Station::Pizza), 0);  // the task list will ask for it
    save.firstStatie.reset();
    save.level.set(playerLevelFor(kStations.back()) - 1);
    save.xp.set(90);
    save.punctaj.set(6000);
    save.ads.set(true);
    save.rateGame.set(true);
}

void makeAllOwned(SavedGame& save) {
    unlockStations(save, kTopStationLevel);
    ownAllItems(save);
    save.firstStatie.reset();
    for (int floor = 0; floor < designCount(DecorationKind::Floors); ++floor) save.ownFloor(floor);
    save.level.set(playerLevelFor(kStations.back()));
    save.punctaj.set(kLargestCount - 100);
}

}  // namespace

void prepare(Guest& guest, Start start) {
    if (start != Start::New) guest.writeSave(start == Start::MidGame ? makeMidGame : makeAllOwned);
}

}  // namespace zest
