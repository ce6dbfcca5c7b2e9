/*
 * Compares the game's live state and its drawn clips with the saved game, and throws at the first
 * mismatch. The count checks look at ranges alone and so suit a game in progress, while the lobby
 * check demands exact agreement and needs animations and rewards to be over.
 */
#include "monkey/Checks.h"

#include "game/reusables/animXPClass.h"
#include "game/rules/Queues.h"
#include "game/specialized/lobby/RestaurantGame.h"

namespace zest {
namespace {

void require(bool holds, const char* otherwise) {
    if (!holds) throw std::runtime_error(otherwise);
}

void checkMap(const Scene& scene, const SavedGame& saved, int map) {
    require(scene.floor().frame() == saved.floor(map), "the floor is not the saved one");
    for (const Station station : scene.stations()) {
        const Clip& stall = scene.station(station);
        // Frames count from 1 and levels from 0, so a station saved at level 0 must stand on frame
        // 1.
        require(stall.frame() == saved.stationLevel(station) + 1, "a station is not at its saved level");
        require(stall.alpha() == 1 && stall.takesInput(), "a station is still faded");
    }
    for (const DecorationKind kind : {DecorationKind::Flowers, DecorationKind::Statues}) {
        // The index starts again for each kind and follows the order of scene.slots(), which must
        // match that of the saved slots.
        for (int index = 0; const Clip* slot : scene.slots(kind)) {
            require(slot->frame() == saved.slot(map, kind, index++), "a decoration is not the saved one");
        }
    }
}

}  // namespace

void checkCounts(const Driver& player) {
    const VarClass& vars = player.vars();
    // Reads the balance as the player sees it, from the counter's text.
    require(!(*vars._mcPunctaj)["txtPunctaj"].text().starts_with('-'), "the balance is negative");
    require(vars._nrCoins >= 0 && vars._baniG >= 0 && vars._valXP >= 0, "a reward is negative");
    for (const Station station : kStations) {
        const int waiting = vars._arrNrClientiStatie[indexOf(station)];
        // The upper limit depends on the station's saved level, so it is looked up per station.
        require(waiting >= 0 && waiting <= mostWaiting(player.saved().stationLevel(station)),
                "a queue is out of range");
    }
}

void checkLobbyAtRest(const Driver& player) {
    const VarClass& vars = player.vars();
    const SavedGame& saved = player.saved();
    // A cast to a reference throws std::bad_cast if the root is some other screen, so this too is
    // a check.
    auto& lobby = dynamic_cast<RestaurantGame&>(*vars._mcRoot);
    checkMap(lobby.scene(), saved, vars._map);
    require(lobby["mcPunctaj.txtPunctaj"].text() == std::to_string(saved.punctaj.get()),
            "the counter does not show the balance");
    require(lobby["mcBar.txtLevel"].text() == std::to_string(saved.level.get()),
            "the bar does not show the level");
    // Points that reach kPointsPerLevel should have been turned into a level by now.
    require(saved.xp.get() < animXPClass::kPointsPerLevel, "a level-up is overdue");
    // Holds both ways: the strip must be shown with tasks and hidden without.
    require(lobby["mcTask"].visible() == !saved.tasks().empty(), "the task strip does not follow the tasks");
    require(vars._baniG == 0 && vars._valXP == 0, "a reward is left over, to be paid again");
    require(vars._bolExit && !vars.bbLevel, "the back key still belongs to a level");
    require(player.device.pointerShown, "the pointer is still hidden");
    require(player.reachable("btSound"), "the sound button is not back");
}

}  // namespace zest
