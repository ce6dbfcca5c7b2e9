#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Time.h"

namespace zest {

/// Whether a gesture that ends on a station was meant for the station, rather than to drag the map: it was
/// quick, or the map only slipped a little on one of its axes.
constexpr bool isStationTap(Duration held, Point mapMoved) {
    const auto slipped = [](double distance) { return distance != 0 && distance > -50 && distance < 50; };
    return !reached(held, 300ms) || slipped(mapMoved.x) || slipped(mapMoved.y);
}

}  // namespace zest
