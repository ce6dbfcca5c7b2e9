#pragma once

#include "engine/display/Clip.h"

namespace zest {

/// Shows an endless animation such as steam or an arrow, or hides it and lets it rest.
inline void showPlaying(Clip& animation, bool on) {
    animation.setVisible(on);
    on ? animation.play() : animation.showFrame(1);
}

}  // namespace zest
