/*
 * Works through the saved list of tasks, whose front entry is the current one. setTask copies that
 * entry's kind to the saved fields and shows it, and the checks compare the progress with its
 * target. A reached target starts a chain: finalTaskBar brings in the banner, payReward removes
 * the task and pays, and htTask moves on to the next. _completing is set throughout the chain and
 * makes current return nothing, so no check can complete a task twice.
 */
#include "game/specialized/lobby/progress/Tasks.h"

#include "game/reusables/taskBarClass.h"
#include "game/reusables/ui/Sounds.h"
#include "game/reusables/verifyElemShopClass.h"
#include "game/rules/TaskRules.h"
#include "game/specialized/lobby/RestaurantGame.h"

namespace zest {
namespace {

constexpr int kRewardCoins = 25;
constexpr int kRewardExperience = 25;
constexpr int kDecorationExperience = 5;

constexpr double kBannerShownX = 845;
constexpr double kBannerParkedX = 1200;
constexpr Duration kBannerEntrance = 1s;
constexpr Duration kBannerStay = 1.5s;
constexpr Duration kBannerExit = 0.5s;

}  // namespace

Tasks::Tasks(RestaurantGame& lobby)
    : LobbyPart(lobby), _strip(lobby["mcTask"]), _banner(lobby["mcTaskComplet"]) {}

void Tasks::setTask() {
    // While the banner is up the call can be dropped, because htTask makes it again at the end.
    if (_completing) return;
    fitItemTasks();
    const std::vector<Task> tasks = saved().tasks();
    saved().taskBol.set(!tasks.empty());
    saved().tipTask.set(tasks.empty() ? "" : tasks.front().kind);
    if (tasks.empty()) saved().nrTaskComplete.set(0);
    showStrip();
    saveGame(vars());
}

void Tasks::verifyCompletTask() {
    showStrip();
    if (isDue()) finalTaskBar({});
}

void Tasks::verificaTaskStatie(int earned) {
    if (const auto task = current(); task && task->kind == kEarnTask) {
        saved().nrTaskComplete.add(earned);
        // During a visit the field holds the next customer's pay already.
        if (!lobby().levelHost().isVisiting()) vars()._nrCoins = 0;
        saveGame(vars());
    }
    verifyCompletTask();
}

void Tasks::rewardDecoration(Action then) {
    // A purchase that completes the task brings the reward's 25 experience in place of the 5
    // below. The action is handed on either way.
    if (isDue()) return finalTaskBar(std::move(then));
    showStrip();
    lobby().grantExperience(kDecorationExperience, std::move(then));
}

void Tasks::loadTaskBar() {
    if (const auto page = shopPageFor(saved().tipTask.get())) return lobby().purchases().openShopTask(*page);
    _panel = lobby().add<taskBarClass>(vars());
    on(*_panel, taskBarClass::kCloseTask, [this] { closeTask(); });
}

void Tasks::closeTask() {
    if (_panel) _panel->remove();
}

std::optional<Task> Tasks::current() const {
    const std::vector<Task> tasks = saved().tasks();
    if (_completing || !saved().taskBol.get() || tasks.empty()) return std::nullopt;
    return tasks.front();
}

bool Tasks::isDue() const {
    const auto task = current();
    return task && isReached(*task, saved().nrTaskComplete.get());
}

// A task that asked for more items than are left to unlock would block the list for good.
void Tasks::fitItemTasks() {
    std::vector<Task> tasks = saved().tasks();
    while (!tasks.empty()) {
        Task& task = tasks.front();
        const auto page = shopPageFor(task.kind);
        if (!page || page->category != ShopCategory::Items) break;
        // What can still be reached is what is done plus what is left. With a target of 5, 2 done
        // and 1 left, the target drops to 3.
        const int reachable = saved().nrTaskComplete.get() + itemsLeft(saved(), page->station());
        task.target = std::min(task.target, reachable);
        // At zero nothing is done and nothing is left, so the task is dropped and the next one is
        // fitted in its turn.
        if (reachable > 0) break;
        tasks.erase(tasks.begin());
    }
    saved().setTasks(tasks);
}

void Tasks::showStrip() {
    const auto task = current();
    _strip.setVisible(task && !lobby().levelHost().isVisiting());
    if (task) _strip["txtTask"].setText(taskLine(*task, saved().nrTaskComplete.get()));
}

void Tasks::finalTaskBar(Action afterExperience) {
    // Has to be read before _completing is set, since current is empty from then on and value()
    // would throw.
    const Task task = current().value();
    _banner["txtTask"].setText(taskLine(task, task.target));
    _completing = true;
    showStrip();
    playEffect(*this, sound::kTaskComplete);
    _banner.raise();
    tween(_banner, {.x = kBannerShownX}, kBannerEntrance,
          {.ease = Ease::Bounce, .onEnd = [this, then = std::move(afterExperience)] { payReward(then); }});
}

void Tasks::payReward(Action afterExperience) {
    std::vector<Task> tasks = saved().tasks();
    if (!tasks.empty()) tasks.erase(tasks.begin());
    saved().setTasks(tasks);
    saved().nrTaskComplete.set(0);
    saved().tipTask.set("");

    // Ends the tutorial if it is still running, and does nothing otherwise.
    lobby().tutorial().finish();
    lobby().coins().actualizeazaBani(kRewardCoins);
    lobby().grantExperience(kRewardExperience, std::move(afterExperience));
    // The reward's own coins are reported to verificaTaskStatie after 1 s, within this 1.5 s stay,
    // so they do not count towards a following "Earn" task.
    after(kBannerStay, [this] { htTask(); });
}

void Tasks::htTask() {
    // Must come first: setTask returns at once while this is set, and current would find no new
    // task to announce.
    _completing = false;
    tween(_banner, {.x = kBannerParkedX}, kBannerExit);
    setTask();
    if (current()) playEffect(*this, sound::kNewTask);
}

}  // namespace zest
