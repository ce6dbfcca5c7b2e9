/*
 * Counts the periods gone by since a start and words the time left in one.
 */
#include "game/rules/bonus/Periods.h"

#include <algorithm>

#include "game/reusables/GetTimeClass.h"

namespace zest {

int periodsSince(std::optional<Date> start, Date now, std::chrono::hours period) {
    return start && now > *start ? static_cast<int>((now - *start) / period) : 0;
}

std::optional<std::string> countdownText(Date start, Date now, std::chrono::hours period) {
    // The text starts one second short of the period, so it would reach zero a second early and
    // ends there.
    if (now - start >= period - 1s) return std::nullopt;
    const auto passed = GetTimeClass::fromDates(start, std::max(start, now));
    // With 1:20:30 of 5 hours gone, this reads "03 hr 39 min 29 sec".
    return twoDigits(period.count() - 1 - passed.hours()) + " hr " + twoDigits(59 - passed.minutes()) +
           " min " + twoDigits(59 - passed.seconds()) + " sec";
}

}  // namespace zest
