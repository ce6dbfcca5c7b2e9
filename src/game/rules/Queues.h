#pragma once

#include <array>

#include "game/rules/Stations.h"

namespace zest {

/// The looks of a station's customers, as frames of the customer clips, from the first in line on.
using Queue = std::array<int, 8>;

/// Every station's queue before it is shuffled.
constexpr std::array<Queue, kStationCount> firstQueues() {
    std::array<Queue, kStationCount> queues{};
    queues.fill({2, 3, 4, 5, 6, 7, 8, 9});
    return queues;
}

/// How many customers may wait at a station of this level; none at a locked one.
constexpr int mostWaiting(int stationLevel) {
    constexpr std::array<int, kTopStationLevel + 1> kMost{0, 4, 5, 6, 7, 8};
    return kMost.at(stationLevel);
}

/// Seconds between two arrivals at a station of this level; a locked one has nothing to count.
constexpr int arrivalInterval(int stationLevel) {
    constexpr std::array<int, kTopStationLevel + 1> kSeconds{0, 60, 55, 50, 45, 40};
    return kSeconds.at(stationLevel);
}

}  // namespace zest
