#pragma once

#include <memory>
#include <optional>

#include "engine/core/Ease.h"
#include "engine/core/Event.h"
#include "engine/time/Job.h"

namespace zest {

/// Where a tween takes a clip: `{.y = 480}`.
struct TweenGoal {
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> scaleX;
    std::optional<double> scaleY;
    std::optional<double> rotation;  // may be many turns away
    std::optional<double> alpha;
};

struct TweenOptions {
    Ease ease = Ease::Out;
    Duration delay{};
    Action onUpdate;
    Action onEnd;
};

std::shared_ptr<Work> makeTween(Clip& clip, const TweenGoal& goal, Duration length, TweenOptions options);

}  // namespace zest
