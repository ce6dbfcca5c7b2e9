/*
 * Reads and changes the saved fields behind a prize period. `claim` moves it from the free prize
 * to the one for a video and then to the wait, and `renew` starts it again. The fields are held by
 * reference, so the saved game must outlive the object.
 */
#include "game/reusables/minigames/frame/PrizePeriod.h"

#include "game/rules/bonus/Periods.h"

namespace zest {

PrizePeriod PrizePeriod::ofWheel(SavedGame& saved) {
    return {{saved.wheel, saved.freeSpin, saved.nrSpin, saved.timeSpin}, kWheelPeriod};
}

PrizePeriod PrizePeriod::ofCrates(SavedGame& saved) {
    return {{saved.crates, saved.freeCrates, saved.nrCrates, saved.timeCrates}, kCratesPeriod};
}

PrizePeriod::Offer PrizePeriod::offer(bool videoLoaded) const {
    if (!_keys.available.get()) return Offer::Wait;
    if (_keys.claims.get() == 0) return Offer::Free;
    return videoLoaded ? Offer::Video : Offer::Wait;
}

void PrizePeriod::claim(Date now) {
    // The second claim leaves `start` alone, so taking the video prize does not lengthen the wait.
    if (_keys.claims.get() > 0) return _keys.available.set(false);
    _keys.start.set(now);
    _keys.claims.set(1);
    _keys.freeLeft.set(false);
}

int PrizePeriod::periodsAway(Date now) const {
    // `renew` keeps the old `start`, so without this test a renewed period whose free prize is
    // unclaimed would count as over again.
    return _keys.freeLeft.get() ? 0 : periodsSince(_keys.start.get(), now, _length);
}

std::optional<std::string> PrizePeriod::countdown(Date now) const {
    const std::optional<Date> start = _keys.start.get();
    return start ? countdownText(*start, now, _length) : std::nullopt;
}

void PrizePeriod::renew() {
    _keys.available.set(true);
    _keys.claims.set(0);
    _keys.freeLeft.set(true);
}

void PrizePeriod::lightIfOver(Date now) {
    if (periodsSince(_keys.start.get(), now, _length) > 0) _keys.available.set(true);
}

}  // namespace zest
