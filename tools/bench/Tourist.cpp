/*
 * Plays the walks that the trials time, all put together from a few steps: wait for a customer,
 * enter the station, cook or let the time run out, and leave the result. `arrive` must come first,
 * as it writes the save that the walks build on. A walk that returns to the map waits for
 * `mcPodea` to be there, so that the next can begin at once.
 */
#include "bench/Tourist.h"

#include "platform/sdl/SdlSession.h"

namespace zest::bench {
namespace {

// Designs repeat when there are more slots than designs: with 3 designs, slots 0 to 4 get 0, 1, 2,
// 0, 1.
void decorate(SavedGame& save, DecorationKind kind, int slots) {
    for (const int map : {1, 2}) {
        for (int slot = 0; slot < slots; ++slot) {
            save.setSlot(map, kind, slot, SavedGame::slotFrame(slot % designCount(kind)));
        }
    }
}

}  // namespace

Tourist::Tourist() : Guest(findPackFolder()) {}

void Tourist::arrive() {
    startWith([](SavedGame& save) {
        unlockStations(save, kTopStationLevel);
        save.level.set(playerLevelFor(kStations.back()));
        save.punctaj.set(100'000);
        decorate(save, DecorationKind::Flowers, SavedGame::kFlowerSlots);
        decorate(save, DecorationKind::Statues, SavedGame::kStatueSlots);
    });
}

void Tourist::dragMapAround() {
    constexpr Point kReach{226, 650};  // as far as the map can move from any place
    const Point grip = player.reach(player.until("mcPodea"));
    player.down(grip);
    for (int step = 0; step < 10 * kStepsPerSecond; ++step) {
        // One round takes two seconds, so there are five. Sideways the finger swings twice as fast
        // as up and down, which draws a figure of eight.
        const double turn = 2 * M_PI * step / (2 * kStepsPerSecond);
        player.move(grip + Point{kReach.x * std::sin(2 * turn), kReach.y * std::sin(turn)});
        player.wait(kStep);
    }
    player.up();
}

void Tourist::enterGuided(Station station) {
    awaitCustomerAt(station);
    // This has to be set before entering, and `cookAndServe` needs it, since it follows the
    // tutorial's arrow.
    saved().firstStatie.set(indexOf(station), SavedGame::kTutorialDone - 1);
    enter(station);
}

void Tourist::awaitLevel() {
    player.waitFor([this] { return vars().bbLevel && player.clip("loadingVeil").alpha() < 1; }, "the level");
}

void Tourist::cookAndServe() {
    cook.followArrow();
    cook.serve();
    player.wait(1s);
}

void Tourist::serve(Station station) {
    enterGuided(station);
    cookAndServe();
    leaveResult();
}

void Tourist::meetCustomers(int count) {
    constexpr int kUnluckyOneIn = 11;  // so that it falls to each station in turn
    // `_met` lives on between calls, so a later call goes on with the next station: 20 and then
    // 480 customers are numbered 0 to 499.
    for (const int last = _met + count; _met < last; ++_met) {
        const Station station = kStations.at(_met % kStationCount);
        _met % kUnluckyOneIn == 0 ? disappoint(station) : serve(station);
        player.journal = {};
    }
}

void Tourist::winAtSlotMachine() {
    constexpr double kDrawOfCoins = 0.99;
    saved().spin.add(1);
    pressAndLook("btGames");
    pressAndLook("popGames.bt_0");
    // Set only once the machine is open, just before the pull that is to use these draws.
    player.dice.next = {0, kDrawOfCoins};
    const Point grip = player.reach(player.clip("maneta"));
    player.down(grip);
    player.glide(grip + Point{0, 200});
    player.up();
    player.waitFor([this] { return player.shown("banMc"); }, "the coin shower", 30s);
}

void Tourist::pressAndLook(std::string_view path) {
    press(path);
    player.wait(1s);
}

void Tourist::awaitCustomerAt(Station station) {
    if (vars()._map != mapOf(station)) changeMap();
    player.waitFor([=, this] { return vars()._arrNrClientiStatie[indexOf(station)] > 0; }, "a customer",
                   1min);
}

// Nothing is cooked, so the level has to end by itself, for which it gets three minutes.
void Tourist::disappoint(Station station) {
    awaitCustomerAt(station);
    enter(station);
    player.until("popEndDay.bt_exit", 3min);
    player.wait(1s);
    leaveResult();
}

void Tourist::leaveResult() {
    player.tap("popEndDay.bt_exit");
    player.until("mcPodea");
}

}  // namespace zest::bench
