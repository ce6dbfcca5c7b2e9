#pragma once

#include "game/specialized/lobby/visit/AdvertWait.h"

namespace zest {

/// What follows a visit to a station: now and then an advert break or the rating prompt, and then the
/// experience that the visit earned and the task check.
class ReturnSequence final : public LobbyPart {
public:
    explicit ReturnSequence(RestaurantGame& lobby) : LobbyPart(lobby), _advertWait(lobby) {}

    /// After a level has ended through one of its own exits.
    void run();
    /// After any other way onto the map: settles a level-up or a task that is still due, and counts no visit.
    void catchUp();
    void skipAdvertWait() { _advertWait.closeAds(); }

private:
    void forgetEarnings();
    void handOver();

    AdvertWait _advertWait;
};

}  // namespace zest
