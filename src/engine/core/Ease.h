#pragma once

#include <cstdint>

namespace zest {

enum class Ease : std::uint8_t { Linear, In, Out, InOut, Back, Bounce, Step };

/// How far a motion has come at `progress`, both from 0 to 1. The curves are quadratic; `Back` overshoots
/// and `Bounce` bounces at the end.
double eased(Ease ease, double progress);

}  // namespace zest
