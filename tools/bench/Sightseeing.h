#pragma once

#include "bench/Tourist.h"

namespace zest::bench {

/// Visits every screen: both maps, all stations, every list of the shop, all bonus games, the popups and
/// the adverts.
void seeEverything(Tourist& tourist);

}  // namespace zest::bench
