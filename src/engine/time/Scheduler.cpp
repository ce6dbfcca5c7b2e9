#include "engine/time/Scheduler.h"

#include "engine/Runtime.h"

namespace zest {

Job Scheduler::start(Tie tie, std::shared_ptr<Work> work) {
    work->_tie = std::move(tie);
    return Job{_jobs.emplace_back(std::move(work))};
}

void Scheduler::step(Runtime& runtime) {
    ++_steps;
    // A job started during this step joins the list behind `count` and waits for the next.
    for (std::size_t i = 0, count = _jobs.size(); i < count; ++i) {
        Work& work = *_jobs[i];
        if (work.live() && !work._paused && !work._tie.life->suspended()) {
            runtime.guard([&] { work.advance(); });
        }
    }
    std::erase_if(_jobs, [](const auto& work) { return !work->live(); });
}

}  // namespace zest
