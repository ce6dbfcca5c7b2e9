#pragma once

#include <optional>
#include <string>

#include "game/reusables/saved/SavedGame.h"

namespace zest {

/// The saved state of the wheel or the crates. A period gives one free prize and then one for a video, and
/// runs from the moment that the free one is claimed.
class PrizePeriod {
public:
    enum class Offer { Free, Video, Wait };

    static PrizePeriod ofWheel(SavedGame& saved);
    static PrizePeriod ofCrates(SavedGame& saved);

    Offer offer(bool videoLoaded) const;
    /// Counts the prize on offer as taken.
    void claim(Date now);

    /// The whole periods that have passed since the free prize was taken; none while it is still to be had.
    int periodsAway(Date now) const;
    /// Nothing once the wait is over.
    std::optional<std::string> countdown(Date now) const;
    void renew();
    /// Lights the lobby's button if the wait is over. The rest is left to the next opening.
    void lightIfOver(Date now);

private:
    struct Keys {
        FlagField& available;
        FlagField& freeLeft;
        IntField& claims;
        DateField& start;
    };

    PrizePeriod(Keys keys, std::chrono::hours length) : _keys(keys), _length(length) {}

    Keys _keys;
    std::chrono::hours _length;
};

}  // namespace zest
