#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Random.h"
#include "game/rules/Shop.h"
#include "game/rules/Stations.h"
#include "game/rules/Task.h"

namespace zest {

inline constexpr std::string_view kEarnTask = "Earn";
inline constexpr std::string_view kAnyStationTask = "Station";

/// As the strip shows it: "Fast Food 2/3 Customers".
std::string taskLine(const Task& task, int progress);
bool isReached(const Task& task, int progress);

/// Where in the shop this kind of task is done, if it is done there.
std::optional<ShopPage> shopPageFor(std::string_view kind);
bool countsFor(std::string_view kind, ShopPage boughtFrom);

/// The three tasks that join the list on reaching a player level; none up to level 10.
std::vector<Task> tasksForLevelUp(int level, Random& random);

}  // namespace zest
