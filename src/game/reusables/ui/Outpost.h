#pragma once

#include <memory>

#include "engine/display/Clip.h"

namespace zest {

/// Has `watcher` run `action` once `watched` is gone.
inline Job whenGone(Owner& watched, Owner& watcher, Action action) {
    const auto watch = std::make_shared<Job>();
    *watch = watcher.everyStep([watch, stillThere = Ref{watched}, action = std::move(action)] {
        if (stillThere) return;
        watch->cancel();
        action();
    });
    return *watch;
}

/// Makes a clip that `maker` has put outside itself, on the lobby or the title, go when its maker goes.
template <class T>
T& outpostOf(Owner& maker, T& clip) {
    whenGone(maker, clip, [&clip] { clip.remove(); });
    return clip;
}

}  // namespace zest
