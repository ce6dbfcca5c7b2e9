#include "support/StationTest.h"

#include "game/reusables/PausableLevel.h"

namespace zest {

void StationTest::startAt(Station station, const SaveEdit& edit) {
    startWith([&](SavedGame& save) {
        unlockStations(save);
        save.level.set(playerLevelFor(kStations.back()));
        save.punctaj.set(kRichPlayer);
        if (edit) edit(save);
    });
    enter(station);
}

void StationTest::startTutorialAt(Station station) {
    startAt(station, [=](SavedGame& save) { save.firstStatie.set(indexOf(station), 1); });
}

void StationTest::enter(Station station) {
    constexpr std::array kPlaces{"statie_fast", "statie_coffee", "statie_pizza", "statie_waffle", "statie_pancake"};
    player.until("btMap");
    if (vars()._map != mapOf(station)) player.tap("btMap");
    player.until("btMap");
    player.waitFor([&] { return vars()._arrNrClientiStatie.at(indexOf(station)) > 0; }, "a customer", 120s);

    const Clip& stall = player.clip(kPlaces.at(positionOf(station)))["mcLoc"];
    if (!player.pointOn(stall)) {
        player.down(kStage.centre());
        player.glide(kStage.centre() * 2 - stall.stageBounds().centre());
        player.up();
    }
    player.tap(stall);
    player.tap(player.until("mcSelect.btEnter"));
    awaitLevel();
}

void StationTest::awaitLevel() {
    player.waitFor([this] { return static_cast<bool>(vars().bbLevel); }, "the level");
}

}  // namespace zest
