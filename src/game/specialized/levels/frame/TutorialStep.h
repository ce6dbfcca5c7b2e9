#pragma once

#include <vector>

#include "game/rules/Lists.h"
#include "game/specialized/levels/frame/LevelGate.h"

namespace zest {

/// One step of a station's tutorial. It only narrows play down: the station's ordinary controls and drop
/// rules do the work.
struct TutorialStep {
    /// Ends when `control` has been pressed.
    static TutorialStep press(const Clip& control) { return {.control = &control}; }
    /// Ends when what `control` picks up has landed on `target`.
    static TutorialStep drag(const Clip& control, const Clip& target) {
        return {.control = &control, .target = &target};
    }
    /// Nothing responds, and no arrow shows, until `condition` holds.
    static TutorialStep waitFor(Condition condition) { return {.until = std::move(condition)}; }

    /// The drop also counts on `other`.
    TutorialStep orOnto(const Clip& other) && {
        otherTarget = &other;
        return std::move(*this);
    }

    /// The arrow points at the target from its right, where there is no room above it.
    TutorialStep sideways() && {
        fromTheSide = true;
        return std::move(*this);
    }

    /// `clip` stays hidden until the player can act on this step.
    TutorialStep revealing(Clip& clip) && {
        revealed = &clip;
        return std::move(*this);
    }

    const Clip* control = nullptr;
    const Clip* target = nullptr;
    const Clip* otherTarget = nullptr;
    Clip* revealed = nullptr;
    bool fromTheSide = false;
    Condition until;
};

using TutorialSteps = std::vector<TutorialStep>;

}  // namespace zest
