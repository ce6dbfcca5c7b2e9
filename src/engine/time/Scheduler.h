#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Time.h"
#include "engine/time/Job.h"

namespace zest {

class Runtime;

/// The game clock. Each step advances every job once, in the order in which they were started.
class Scheduler {
public:
    Duration now() const { return kStep * static_cast<double>(_steps); }
    /// A number greater than all that it gave before.
    std::uint64_t nextSerial() { return ++_serial; }

    Job start(Tie tie, std::shared_ptr<Work> work);
    void step(Runtime& runtime);

private:
    std::vector<std::shared_ptr<Work>> _jobs;
    std::int64_t _steps = 0;
    std::uint64_t _serial = 0;
};

}  // namespace zest
