/*
 * Counts down to each station's next customer and keeps the numbers waiting. Queues, counts and
 * clocks lie in VarClass, indexed by station, while one shared ticker lowers the clocks of both
 * maps each second. A full station's clock stands still, so after making room pornesteTimpCliente
 * has to be called, which starts the ticker if it has stopped.
 */
#include "game/specialized/lobby/map/Arrivals.h"

#include "game/reusables/suffleArrayClass.h"
#include "game/rules/Queues.h"
#include "game/specialized/lobby/RestaurantGame.h"

namespace zest {
namespace {

constexpr int kTutorialCountdown = 5;

}  // namespace

void Arrivals::startRun() {
    for (Queue& queue : vars()._arrOrdineClienti) suffleArrayClass(queue, random());
    for (const Station station : lobby().scene().stations()) windUp(station);
}

void Arrivals::prefill(int map) {
    // insert comes first in the condition, so a map shown during the tutorial is marked as well
    // and gets no prefill later in the run.
    if (!_prefilledMaps.insert(map).second || lobby().tutorial().isRunning()) return;
    for (const Station station : kStations) {
        if (mapOf(station) != map || saved().stationLevel(station) == 0) continue;
        // Does not lower a count: 3 waiting and a draw of 2 stay 3, while 0 becomes 2.
        setWaiting(station, std::max(waitingAt(station), random().between(1, 2)));
    }
}

void Arrivals::pornesteTimpCliente() {
    for (const Station station : kStations) lobby().scene().showCustomers(station);
    // A second ticker would make the clocks run twice as fast, hence the check.
    if (!_ticker.active() && isAnyCounting(kStations)) _ticker = every(1s, [this] { verifTimpClient(); });
}

bool Arrivals::hasRoom(Station station) const {
    return waitingAt(station) < mostWaiting(saved().stationLevel(station));
}

bool Arrivals::isCounting(Station station) const {
    const Tutorial& tutorial = lobby().tutorial();
    return hasRoom(station) && (!tutorial.isRunning() || tutorial.awaitsCustomerAt(station));
}

int Arrivals::takeCustomer(Station station) {
    // Needs a non-empty queue and a waiting customer. Rotating 4, 7, 2 gives 7, 2, 4 and returns
    // 4, so the looks repeat in a cycle.
    Queue& queue = vars()._arrOrdineClienti[indexOf(station)];
    std::ranges::rotate(queue, queue.begin() + 1);
    setWaiting(station, waitingAt(station) - 1);
    pornesteTimpCliente();
    return queue.back();
}

void Arrivals::fillClients(Station station) {
    windUp(station);
    setWaiting(station, mostWaiting(saved().stationLevel(station)));
    // The other map's clocks then stand too, until the next `pornesteTimpCliente`.
    if (!isAnyCounting(lobby().scene().stations())) _ticker.cancel();
}

void Arrivals::restart(Station station) {
    windUp(station);
    pornesteTimpCliente();
}

void Arrivals::setWaiting(Station station, int customers) {
    vars()._arrNrClientiStatie[indexOf(station)] = customers;
    lobby().scene().showCustomers(station);
    lobby().stationPopup().showOptions();
}

void Arrivals::verifTimpClient() {
    for (const Station station : kStations) {
        if (!isCounting(station)) continue;
        // A clock wound up to 5 brings its customer on the fifth tick.
        if (--vars()._arrTimpAparitie[indexOf(station)] <= 0) finalTimpAparitie(station);
        lobby().scene().showCustomers(station);
    }
    if (!isAnyCounting(kStations)) _ticker.cancel();
}

void Arrivals::finalTimpAparitie(Station station) {
    setWaiting(station, waitingAt(station) + 1);
    lobby().scene().welcome(station);
    lobby().tutorial().customerArrived();
    // Last, because the length of the next countdown depends on the tutorial, which has just been
    // told of the arrival.
    windUp(station);
}

void Arrivals::windUp(Station station) {
    vars()._arrTimpAparitie[indexOf(station)] = lobby().tutorial().awaitsCustomerAt(station)
                                                    ? kTutorialCountdown
                                                    : arrivalInterval(saved().stationLevel(station));
}

bool Arrivals::isAnyCounting(std::span<const Station> stations) const {
    return std::ranges::any_of(stations, [this](Station station) { return isCounting(station); });
}

}  // namespace zest
