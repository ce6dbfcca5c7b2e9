#pragma once

#include <array>
#include <string>

#include "engine/core/Random.h"
#include "engine/display/Clip.h"
#include "game/reusables/GetTimeClass.h"

namespace zest {

// Wordings that several screens share.

inline std::string percentText(long percent) {
    return std::to_string(percent) + "%";
}

inline std::string xpText(int points) {
    return std::to_string(points) + " XP";
}

/// Something to read on a loading screen.
inline std::string drawLoadingTip(Random& random) {
    constexpr std::array kTips{"Try complete tasks to get more XP and Coins!",
                               "Serve your customers according to their order to earn maximum Coins!"};
    return kTips.at(random.draw(1));
}

/// Writes a countdown into the minute and second fields of a clip.
inline void showTimeLeft(const Clip& clock, int seconds) {
    clock["txt_Min"].setText(twoDigits(seconds / 60));
    clock["txt_Sec"].setText(twoDigits(seconds % 60));
}

}  // namespace zest
