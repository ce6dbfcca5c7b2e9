/*
 * Turns the saved game and the arrivals into what the player sees on the map. build drops the old
 * map clip, adds the one for vars()._map and fills in its floor, decorations and stations, all
 * found by name under the new clip. The calls that redraw one station ask shows first, so a
 * station of the other map, or a lobby with no map built, is passed over. The accessors make no
 * such check and need a built map.
 */
#include "game/specialized/lobby/map/Scene.h"

#include "game/reusables/ui/Texts.h"
#include "game/specialized/lobby/RestaurantGame.h"

namespace zest {
namespace {

// Both maps name their five places after the first map's stations.
constexpr std::array<std::string_view, kStationsPerMap> kPlaces{
    "statie_fast", "statie_coffee", "statie_pizza", "statie_waffle", "statie_pancake"};
constexpr int kTablesPerStation = 2;
// Frame of a customer clip whose place in the queue is not taken.
constexpr int kNobody = 1;
constexpr double kHopHeight = 70;

enum class StallLook { Plain = 1, Lit };

}  // namespace

void Scene::build() {
    remove();
    _mcLobby = lobby()["mcL"].add("mcHarta" + std::to_string(vars()._map));
    floor().showFrame(saved().floor(vars()._map));
    showDecorations(DecorationKind::Flowers);
    showDecorations(DecorationKind::Statues);
    for (const Station shown : stations()) {
        station(shown).showFrame(saved().stationLevel(shown) + 1);
        showCustomers(shown);
    }
}

void Scene::remove() {
    if (_mcLobby) _mcLobby->remove();
}

std::span<const Station> Scene::stations() const {
    // Relies on kStations keeping the stations of one map side by side, beginning with the one at
    // position 0.
    return std::span{kStations}.subspan(indexOf(stationAt(vars()._map, 0)), kStationsPerMap);
}

Clip& Scene::station(Station station) const {
    return map()[kPlaces.at(positionOf(station))];
}

std::vector<Clip*> Scene::slots(DecorationKind kind) const {
    return map().numbered(kind == DecorationKind::Flowers ? "f_" : "s_");
}

void Scene::showSlot(Clip& slot, int frame) {
    slot.showFrame(frame);
    slot.setAlpha(frame == SavedGame::kEmptySlot ? 0 : 1);
}

void Scene::showCustomers(Station station) {
    if (!shows(station)) return;
    const bool unlocked = saved().stationLevel(station) > 0;
    const Queue& looks = vars()._arrOrdineClienti[indexOf(station)];
    for (int place = 0; place < std::ssize(looks); ++place) {
        Clip& customer = atStation("client", place, station);
        customer.setVisible(unlocked);
        // The looks are set for more places than are filled: with two waiting, places 0 and 1 show
        // theirs and the rest show frame 1.
        customer.showFrame(place < lobby().arrivals().waitingAt(station) ? looks[place] : kNobody);
    }
    for (int table = 0; table < kTablesPerStation; ++table) {
        atStation("m", table, station).setVisible(unlocked);
    }
    showClock(station);
}

void Scene::welcome(Station station) {
    if (!shows(station)) return;
    // The newest customer stands at the count minus one, so the arrival must already be counted,
    // and a queue of zero has no such clip.
    Clip& customer = atStation("client", lobby().arrivals().waitingAt(station) - 1, station);
    const double ground = customer.y();
    customer.setY(ground - kHopHeight);
    tween(customer, {.y = ground}, 0.6s, {.ease = Ease::Bounce});
}

void Scene::highlight(Station station, bool lit) {
    if (shows(station)) this->station(station)["mc"].showFrame(lit ? StallLook::Lit : StallLook::Plain);
}

Clip& Scene::atStation(std::string_view stem, int number, Station station) const {
    // Numbers count from 0 but the station suffix from 1: customer 0 at position 2 is
    // "client0_s3".
    return map().child(std::string(stem) + std::to_string(number) + "_s", positionOf(station) + 1);
}

void Scene::showDecorations(DecorationKind kind) {
    int index = 0;
    for (Clip* slot : slots(kind)) showSlot(*slot, saved().slot(vars()._map, kind, index++));
}

void Scene::showClock(Station station) {
    const Arrivals& arrivals = lobby().arrivals();
    const int seconds = vars()._arrTimpAparitie[indexOf(station)];
    Clip& clock = this->station(station)["mcCeas"];
    clock.setVisible(arrivals.isCounting(station));
    showTimeLeft(clock, seconds);
    clock["btFill"].setVisible(arrivals.waitingAt(station) == 0 && !lobby().tutorial().isRunning());
}

}  // namespace zest
