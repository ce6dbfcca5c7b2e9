#pragma once

#include "engine/display/Clip.h"
#include "game/reusables/GetTimeClass.h"

namespace zest {

/// Writes a countdown into the minute and second fields of a clip.
inline void showTimeLeft(const Clip& clock, int seconds) {
    clock["txt_Min"].setText(twoDigits(seconds / 60));
    clock["txt_Sec"].setText(twoDigits(seconds % 60));
}

}  // namespace zest
