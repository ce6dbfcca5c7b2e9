#pragma once

#include <set>

#include "game/specialized/lobby/LobbyPart.h"

namespace zest {

/// The customers of all ten stations: who waits, in which order, and how long until the next one comes. Its
/// ticker counts on both maps and through levels, and rests while there is nothing to count.
class Arrivals final : public LobbyPart {
public:
    using LobbyPart::LobbyPart;

    /// Shuffles the queues and winds up the clocks of the first map, once a run.
    void startRun();
    /// Gives each open station of a map one or two customers, the first time that the map is shown.
    void prefill(int map);
    /// Shows the clocks and starts the ticker, if any station is counting.
    void pornesteTimpCliente();

    int waitingAt(Station station) const { return vars()._arrNrClientiStatie[indexOf(station)]; }
    bool hasRoom(Station station) const;
    bool isCounting(Station station) const;

    /// Takes the first waiting customer off the queue, and gives their look.
    int takeCustomer(Station station);
    /// Fills a station with as many customers as may wait there.
    void fillClients(Station station);
    /// Starts a station's countdown afresh, as when it has been unlocked or upgraded.
    void restart(Station station);
    void setWaiting(Station station, int customers);

private:
    void verifTimpClient();                   // a second has passed
    void finalTimpAparitie(Station station);  // its countdown is over: a customer arrives
    void windUp(Station station);
    bool isAnyCounting(std::span<const Station> stations) const;

    Job _ticker;
    std::set<int> _prefilledMaps;
};

}  // namespace zest
