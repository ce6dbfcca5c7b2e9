#pragma once

#include <algorithm>
#include <array>

#include "engine/core/Random.h"

// What the prize wheel and the gift crates pay.

namespace zest {

struct DailyPrize {
    enum class Kind { Coins, Experience };

    Kind kind;
    int amount;

    friend bool operator==(const DailyPrize&, const DailyPrize&) = default;
};

inline constexpr std::array<DailyPrize, 2> kCratePrizes{{
    {DailyPrize::Kind::Experience, 30},
    {DailyPrize::Kind::Coins, 100},
}};

inline constexpr int kWheelSectors = 6;
inline constexpr std::array<DailyPrize, kWheelSectors> kWheelPrizes{{
    {DailyPrize::Kind::Coins, 25},
    {DailyPrize::Kind::Coins, 100},
    {DailyPrize::Kind::Coins, 250},
    {DailyPrize::Kind::Experience, 25},
    {DailyPrize::Kind::Experience, 50},
    {DailyPrize::Kind::Experience, 100},
}};

/// The percentage by which each day of a streak raises the wheel's prizes.
inline constexpr std::array kStreakBonuses{5, 15, 25, 40, 55, 75, 100};
inline constexpr int kStreakDays = kStreakBonuses.size();

constexpr DailyPrize wheelPrize(int index, int streakDay) {
    const auto [kind, base] = kWheelPrizes.at(index);
    return {kind, base + base * kStreakBonuses.at(streakDay) / 100};
}

/// Coming back on the next day carries the streak on; missing a day ends it.
constexpr int nextStreakDay(int streakDay, int daysAway) {
    return daysAway > 1 ? 0 : std::min(streakDay + 1, kStreakDays - 1);
}

struct WheelSpin {
    int turns;   // one a second
    int sector;  // that stops under the pointer
};

inline WheelSpin drawWheelSpin(Random& random) {
    return {.turns = random.between(5, 12), .sector = random.draw(kWheelSectors - 1)};
}

}  // namespace zest
