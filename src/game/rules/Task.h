#pragma once

#include <string>
#include <vector>

namespace zest {

/// One entry of the task list. Its line reads `before`, the counter, `after`.
struct Task {
    static constexpr int kListedReward = 25;

    std::string before;
    int target = 0;  // 0: no counter; the first progress completes it
    std::string after;
    std::string kind;  // decides who counts it
    int reward = kListedReward;

    friend bool operator==(const Task&, const Task&) = default;
};

/// The list that a new player starts with.
std::vector<Task> firstTasks();

}  // namespace zest
