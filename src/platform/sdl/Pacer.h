#pragma once

#include <algorithm>

#include "engine/core/Time.h"

namespace zest {

/// Turns real time into fixed steps. After a stall it catches up a few steps and drops the rest.
class Pacer {
public:
    static constexpr int kMostStepsAtOnce = 5;

    explicit Pacer(Duration start) : _due(start) {}

    /// How many steps to run now.
    int stepsAt(Duration now) {
        _due = std::max(_due, now - kStep * (kMostStepsAtOnce - 0.5));
        int steps = 0;
        for (; _due <= now; _due += kStep) ++steps;
        return steps;
    }

    Duration nextStep() const { return _due; }

private:
    Duration _due;
};

}  // namespace zest
