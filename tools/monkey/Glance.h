#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/display/Clip.h"

namespace zest {

bool listensToPointer(const Clip& clip);

/// What one look at the stage tells a player who knows nothing of the game. It is stale after the next step.
struct Glance {
    explicit Glance(const Clip& stage) { takeIn(stage, true); }

    /// The shown clips that listen to the pointer. Something else may well cover them.
    std::vector<const Clip*> controls;
    /// The library names of the shown screens and popups: whatever code has put on the stage.
    std::vector<std::string_view> screens;
    /// Where the topmost tutorial arrow points, and the arrow.
    std::optional<Point> arrow;
    const Clip* arrowClip = nullptr;

private:
    void takeIn(const Clip& clip, bool takesInput);
};

}  // namespace zest
