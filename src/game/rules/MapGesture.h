#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Time.h"

namespace zest {

/// Whether a gesture that ends on a station was meant for the station, rather than to drag the map: it was
/// quick, or the map only slipped a little on one of its axes.
constexpr bool isStationTap(Duration held, Point mapMoved) {
    constexpr Duration kQuick = 300ms;
    constexpr double kSlip = 50;
    const auto slipped = [](double distance) {
        return distance != 0 && distance > -kSlip && distance < kSlip;
    };
    return !reached(held, kQuick) || slipped(mapMoved.x) || slipped(mapMoved.y);
}

}  // namespace zest
