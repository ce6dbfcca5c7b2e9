#pragma once

#include <cstdint>
#include <memory>

namespace zest {

/// What is known of an `Owner`, kept for as long as anyone may still ask, also after the owner is gone.
/// Ending, pausing and cancelling all reach down to the lives nested in it.
struct Life {
    std::shared_ptr<const Life> parent;
    bool ended = false;
    bool paused = false;
    std::uint64_t cancelledAt = 0;

    bool alive() const { return !ended && (!parent || parent->alive()); }
    bool suspended() const { return paused || (parent && parent->suspended()); }
    bool keeps(std::uint64_t startedAt) const {
        return !ended && startedAt > cancelledAt && (!parent || parent->keeps(startedAt));
    }
};

/// Binds a listener or a job to its owner.
struct Tie {
    std::shared_ptr<const Life> life;
    std::uint64_t startedAt = 0;

    bool holds() const { return life->keeps(startedAt); }
};

}  // namespace zest
