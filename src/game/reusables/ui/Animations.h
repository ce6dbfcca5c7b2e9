#pragma once

#include "engine/core/Random.h"
#include "engine/display/Clip.h"
#include "game/reusables/ui/VeilHandOver.h"

namespace zest {

// The ways in which all screens show and move their clips.

/// How every popup appears: from nothing, over 0.6 s, but on a stage that stays dimmed if it takes the place
/// of another. Gives the clip back.
template <class T>
T& fadeIn(T& popup) {
    constexpr Duration kFade = 0.6s;
    popup.setAlpha(0);
    popup.setVisible(true);
    popup.tween(popup, {.alpha = 1}, kFade);
    keepStageDimmed(popup, kFade);
    return popup;
}

/// How a control looks while it does not answer.
inline void setDimmed(Clip& control, bool dimmed) {
    control.setAlpha(dimmed ? 0.5 : 1);
}

/// Shows an endless animation such as steam or an arrow, or hides it and lets it rest.
inline void showPlaying(Clip& animation, bool on) {
    animation.setVisible(on);
    if (on) {
        animation.play();
    } else {
        animation.showFrame(1);
    }
}

/// Sets off an animation that rests on its first frame between runs.
inline void trigger(Clip& animation) {
    animation.playFrom(2);
}

inline void showAnyFrame(Clip& clip, Random& random) {
    clip.showFrame(random.between(1, clip.frameCount()));
}

}  // namespace zest
