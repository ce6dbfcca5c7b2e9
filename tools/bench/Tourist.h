#pragma once

#include "support/Cook.h"
#include "support/Guest.h"

namespace zest::bench {

/// A guest who has every station at its top level and a decoration in every slot, and the walks that the
/// trials measure. Each walk starts and ends on the open map, unless it says otherwise.
class Tourist : public Guest {
public:
    Tourist();

    /// Writes that save, and goes into the lobby.
    void arrive();
    /// To each corner of the map and back, for ten seconds.
    void dragMapAround();

    /// Enters a station with its tutorial switched on again, whose arrow shows how to cook there.
    void enterGuided(Station station);
    /// Runs until the level has been drawn: under a loading screen that still covers it, it is not.
    void awaitLevel();
    /// From there until the result has been shown for a second.
    void cookAndServe();
    void leaveResult();
    void serve(Station station);
    /// At each station in turn. Most are served; some order freely and wait until they leave.
    void meetCustomers(int count);

    /// Lets a customer order freely and wait until they leave.
    void disappoint(Station station);
    /// Ends as the first coin of the shower falls.
    void winAtSlotMachine();

    /// Taps a control once it can, and looks at what comes for a second.
    void pressAndLook(std::string_view path);
    /// Rides to the station's map too.
    void awaitCustomerAt(Station station);

    Cook cook{player};

private:
    int _met = 0;
};

}  // namespace zest::bench
