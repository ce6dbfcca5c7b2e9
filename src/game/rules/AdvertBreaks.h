#pragma once

#include "engine/core/Random.h"

namespace zest {

// The kinds of advert break, as the maker's settings file numbers them. Any other number is a full video.
inline constexpr int kDrawnBreak = 0;  // one of the next two, drawn anew each time
inline constexpr int kInterstitialBreak = 1;
inline constexpr int kSkippableBreak = 2;

inline int drawBreakKind(Random& random) {
    return random.between(kInterstitialBreak, kSkippableBreak);
}

}  // namespace zest
