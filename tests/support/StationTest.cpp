/*
 * Opens a station for a test from a save with all stations unlocked and plenty of coins.
 */
#include "support/StationTest.h"

#include "game/reusables/ui/PausableLevel.h"

namespace zest {

void StationTest::startAt(Station station, const SaveEdit& edit) {
    startWith([&](SavedGame& save) {
        unlockStations(save);
        save.level.set(playerLevelFor(kStations.back()));
        save.punctaj.set(kRichPlayer);
        // The test's edit comes last and so wins over the values above.
        if (edit) edit(save);
    });
    enter(station);
}

void StationTest::startTutorialAt(Station station) {
    startAt(station,
            [station](SavedGame& save) { save.firstStatie.set(indexOf(station), SavedGame::kTutorialDue); });
}

void StationTest::awaitLevel() {
    player.waitFor([this] { return static_cast<bool>(vars().bbLevel); }, "the level");
}

}  // namespace zest
