/*
 * Applies a purchase to the task list and then saves the game. A purchase that counts for the
 * current task raises its progress counter; any other may strike one or two tasks off the list
 * instead. The purchase must already be recorded, because station levels and unlocked items are
 * read back from the saved game.
 */
#include "game/reusables/verifyElemShopClass.h"

#include <algorithm>

#include "game/rules/TaskRules.h"

namespace zest {
namespace {

// With no more than these left to buy, a task that asks for several could be out of reach.
constexpr int kFewItemsLeft = 3;
constexpr int kManyTopStations = 4;

// Erases at most one task, the earliest whose kind matches, even if later ones match too. The list
// is edited as a local vector, so it has to be set again to take effect.
void removeFirstTask(SavedGame& saved, const auto& isPointless) {
    std::vector<Task> tasks = saved.tasks();
    const auto task = std::ranges::find_if(tasks, isPointless, &Task::kind);
    if (task == tasks.end()) return;
    tasks.erase(task);
    saved.setTasks(tasks);
}

bool manyStationsAreAtTheTop(const SavedGame& saved) {
    const auto isAtTheTop = [&saved](Station station) {
        return saved.stationLevel(station) == kTopStationLevel;
    };
    return std::ranges::count_if(kStations, isAtTheTop) >= kManyTopStations;
}

void removePointlessTasks(SavedGame& saved, ShopPage boughtFrom) {
    const auto asksForThisPage = [boughtFrom](std::string_view kind) {
        return shopPageFor(kind) == boughtFrom;
    };
    if (boughtFrom.category == ShopCategory::Stations) {
        removeFirstTask(saved, asksForThisPage);
        // The any-station task names no particular station, so the page comparison above can't
        // match it and it needs its own test.
        if (manyStationsAreAtTheTop(saved)) {
            removeFirstTask(saved, [](std::string_view kind) { return kind == kAnyStationTask; });
        }
    } else if (boughtFrom.category == ShopCategory::Items) {
        if (itemsLeft(saved, boughtFrom.station()) <= kFewItemsLeft) {
            removeFirstTask(saved, asksForThisPage);
        }
    }
}

}  // namespace

void verifyElemShopClass(VarClass& vars, ShopPage boughtFrom) {
    SavedGame& saved = vars.saved();
    if (saved.taskBol.get() && countsFor(saved.tipTask.get(), boughtFrom)) {
        saved.nrTaskComplete.add(1);
    } else {
        removePointlessTasks(saved, boughtFrom);
    }
    saveGame(vars);
}

int itemsLeft(const SavedGame& saved, Station station) {
    int left = 0;
    for (ItemCode item = 1; item <= itemCount(station); ++item) {
        if (!saved.itemPrice(station, item).owned()) ++left;
    }
    return left;
}

}  // namespace zest
