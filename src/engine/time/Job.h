#pragma once

#include <memory>

#include "engine/core/Life.h"

namespace zest {

/// Something that the game clock drives, one step at a time.
class Work {
public:
    virtual ~Work() = default;

    bool live() const { return !_over && _tie.holds(); }

protected:
    virtual void advance() = 0;
    /// Call this before the last handler, so that the handler finds the job over.
    void finish() { _over = true; }

private:
    friend class Job;
    friend class Scheduler;

    Tie _tie;
    bool _over = false;
    bool _paused = false;
};

/// A handle on a timer, tween, sound, request or load. Dropping the handle leaves the job running, and
/// using the handle of a job that is over, or never was, does nothing.
class Job {
public:
    Job() = default;
    explicit Job(const std::shared_ptr<Work>& work) : _work(work) {}

    /// Started and not yet over; it may be paused.
    bool active() const {
        const auto work = _work.lock();
        return work && work->live();
    }

    void cancel() {
        if (const auto work = _work.lock()) work->finish();
    }

    /// Gives it one step outside the game clock, for work that must go on after the clock has stopped.
    void advance() {
        if (const auto work = _work.lock(); work && work->live()) work->advance();
    }

    void setPaused(bool paused) {
        if (const auto work = _work.lock()) work->_paused = paused;
    }

private:
    std::weak_ptr<Work> _work;
};

}  // namespace zest
