#pragma once

#include "engine/display/Clip.h"

namespace zest {

/// Has `watcher` run `action` once `level` is gone.
inline Job whenGone(Clip& level, Owner& watcher, Action action) {
    const auto watch = std::make_shared<Job>();
    return *watch = watcher.everyStep([watch, watched = Ref(level), action = std::move(action)] {
        if (watched) return;
        watch->cancel();
        action();
    });
}

/// Makes a clip that a level has put outside itself, on the lobby or the title, go when the level goes.
template <class T>
T& outpostOf(Clip& level, T& clip) {
    whenGone(level, clip, [&clip] { clip.remove(); });
    return clip;
}

}  // namespace zest
