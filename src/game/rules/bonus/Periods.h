#pragma once

#include <optional>
#include <string>

#include "engine/core/Time.h"

// How long the player waits for the free prizes.

namespace zest {

inline constexpr std::chrono::hours kWheelPeriod{24};
inline constexpr std::chrono::hours kCratesPeriod{5};

/// The whole periods that have passed since `start`: none if there is no start, or if it lies ahead.
int periodsSince(std::optional<Date> start, Date now, std::chrono::hours period);

/// What the countdown to the end of a period reads, such as "23 hr 59 min 59 sec", or nothing once it has run
/// down. While the device's clock stands before `start`, it reads as it did at the start.
std::optional<std::string> countdownText(Date start, Date now, std::chrono::hours period);

}  // namespace zest
