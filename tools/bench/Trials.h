#pragma once

#include "bench/Gauges.h"

namespace zest::bench {

/// The measurements of the game, by name. Each needs a fresh process.
const std::map<std::string, Figures (*)()>& trials();

}  // namespace zest::bench
