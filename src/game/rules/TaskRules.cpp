/*
 * Decides how a task reads, when it is done, which purchases count for it and which tasks a
 * level-up adds. Purchase tasks are tied to shop pages by one table, searched by kind; kinds
 * missing from it, such as the customer tasks, have no page and so no purchase counts for them.
 */
#include "game/rules/TaskRules.h"

#include <algorithm>
#include <array>

#include "game/reusables/suffleArrayClass.h"

namespace zest {
namespace {

constexpr int kLastLevelWithoutNewTasks = 10;
constexpr int kTasksPerLevelUp = 3;

struct PurchaseTask {
    std::string_view kind;
    ShopPage page;
};

constexpr auto kPurchaseTasks = std::to_array<PurchaseTask>({
    {"Flower", ShopPage::designs(DecorationKind::Flowers)},
    {"Flowers", ShopPage::designs(DecorationKind::Flowers)},
    {"Statue", ShopPage::designs(DecorationKind::Statues)},
    {"Floor", ShopPage::designs(DecorationKind::Floors)},
    {"Fast Food", ShopPage::items(Station::Food)},
    {"Coffee Shop", ShopPage::items(Station::Coffee)},
    {"Pizza", ShopPage::items(Station::Pizza)},
    {kAnyStationTask, {.category = ShopCategory::Stations}},
    {"Coffee Shop Station", ShopPage::levels(Station::Coffee)},
    {"Pizza Station", ShopPage::levels(Station::Pizza)},
});

}  // namespace

std::string taskLine(const Task& task, int progress) {
    if (task.target == 0) return task.before;
    return task.before + std::to_string(progress) + "/" + std::to_string(task.target) + task.after;
}

bool isReached(const Task& task, int progress) {
    // The floor of 1 keeps a task with target 0 from being complete before any progress.
    return progress >= std::max(task.target, 1);
}

std::optional<ShopPage> shopPageFor(std::string_view kind) {
    const auto task = std::ranges::find(kPurchaseTasks, kind, &PurchaseTask::kind);
    if (task == kPurchaseTasks.end()) return std::nullopt;
    return task->page;
}

bool countsFor(std::string_view kind, ShopPage boughtFrom) {
    // The table's page for this kind has no station, so it would never equal the page of a real
    // purchase; the category alone decides.
    if (kind == kAnyStationTask) return boughtFrom.category == ShopCategory::Stations;
    return shopPageFor(kind) == boughtFrom;
}

std::vector<Task> tasksForLevelUp(int level, Random& random) {
    if (level <= kLastLevelWithoutNewTasks) return {};
    std::vector<Task> tasks{
        {"Fast Food ", 0, " Customers", "Fast Food Customers"},
        {"Coffee Shop ", 0, " Customers", "Coffee Shop Customers"},
        {"Pizza ", 0, " Customers", "Pizza Customers"},
        {"Earn ", 0, "", "Earn"},
        {"Earn ", 0, "", "Earn"},
    };
    // Shuffled before the cut, so that the three kept vary. "Earn" is in the pool twice and can be
    // kept twice, with the same target.
    suffleArrayClass(tasks, random);
    tasks.resize(kTasksPerLevelUp);
    const int difficulty = level + random.draw(3);
    // A difficulty of 12 asks for 1200 in an "Earn" task and for 10 customers in the others.
    for (Task& task : tasks) task.target = task.kind == kEarnTask ? 100 * difficulty : difficulty - 2;
    return tasks;
}

}  // namespace zest
