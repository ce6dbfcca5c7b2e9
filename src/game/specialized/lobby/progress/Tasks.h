#pragma once

#include "game/specialized/lobby/LobbyPart.h"

namespace zest {

/// The current task on its strip, and its completion with a banner and a reward. Others count the progress
/// into the saved game; the checks here notice when it has reached the target.
class Tasks final : public LobbyPart {
public:
    explicit Tasks(RestaurantGame& lobby);

    /// Makes the first task of the list the current one, and shows it.
    void setTask();
    /// Shows the progress, and completes the task if it has been reached.
    void verifyCompletTask();
    /// The same after a gain of coins, which an "Earn" task counts.
    void verificaTaskStatie(int earned);
    /// The same after a decoration was bought, which earns a little experience unless it completes the task.
    /// `then` follows the experience animation.
    void rewardDecoration(Action then);

    /// A tap on the strip: opens the shop's list that serves the task, or else the panel of tasks.
    void loadTaskBar();
    void closeTask();

private:
    std::optional<Task> current() const;
    bool isDue() const;
    void fitItemTasks();
    void showStrip();
    void finalTaskBar(Action afterExperience);  // complete the task
    void payReward(Action afterExperience);
    void htTask();  // take the banner away and go on to the next task

    Clip& _strip;
    Clip& _banner;
    Ref<Clip> _panel;
    bool _completing = false;  // the banner is up: no task is current
};

}  // namespace zest
