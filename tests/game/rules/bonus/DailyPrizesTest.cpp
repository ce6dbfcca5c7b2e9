/*
 * Checks the daily wheel's prizes, the draws behind a spin and the countdown to the next bonus.
 * Loaded dice and computed dates stand in for chance and the clock, so each row gives one exact
 * result.
 */
#include "game/rules/bonus/DailyPrizes.h"

#include <gtest/gtest.h>

#include "drive/Headless.h"
#include "game/rules/bonus/Periods.h"

namespace zest {
namespace {

// The amounts in a row keep the proportions of the last one and lose their fraction: on day 0 the
// unit is 26.25, paid as 26, four of it as 105 and ten of it as 262.
TEST(DailyPrizes, TheStreakRaisesEveryWheelPrize) {
    constexpr int kPaid[kStreakDays][kWheelSectors]{
        {26, 105, 262, 26, 52, 105},  {28, 115, 287, 28, 57, 115}, {31, 125, 312, 31, 62, 125},
        {35, 140, 350, 35, 70, 140},  {38, 155, 387, 38, 77, 155}, {43, 175, 437, 43, 87, 175},
        {50, 200, 500, 50, 100, 200},
    };
    for (int day = 0; day < kStreakDays; ++day) {
        for (int i = 0; i < kWheelSectors; ++i) {
            const auto kind = i < 3 ? DailyPrize::Kind::Coins : DailyPrize::Kind::Experience;
            EXPECT_EQ(wheelPrize(i, day), (DailyPrize{kind, kPaid[day][i]}))
                << "day " << day << ", prize " << i;
        }
    }
}

// Rounding halves the end ranges: sector 0 ends at 0.1, while an inner sector is 0.2 wide. The
// turns run from 5 to 12 in the same way.
TEST(DailyPrizes, TheEndsOfTheWheelsDrawsAreHalfAsWide) {
    const struct {
        double chance;
        int turns;
        int sector;
    } cases[]{{0, 5, 0},      {0.071, 5, 0},  {0.072, 6, 0}, {0.101, 6, 1},
              {0.899, 11, 4}, {0.901, 11, 5}, {0.929, 12, 5}};
    for (const auto& [chance, turns, sector] : cases) {
        LoadedDice dice{1};
        dice.next = {chance, chance};
        const WheelSpin spin = drawWheelSpin(dice);
        EXPECT_EQ(spin.turns, turns) << chance;
        EXPECT_EQ(spin.sector, sector) << chance;
    }
}

// The text is one second short of the time left, counted from whole seconds passed. At 5h -
// 1001ms, 17998 of 18000 seconds have passed, so 2 remain and 1 is shown; a second later there is
// no text. A negative time passed counts as none.
TEST(DailyPrizes, TheCountdownRunsDownAndHoldsWhileTheClockIsSetBack) {
    const struct {
        std::chrono::milliseconds passed;
        std::chrono::hours period;
        std::optional<std::string> text;
    } cases[]{
        {0s, kWheelPeriod, "23 hr 59 min 59 sec"},
        {0s, kCratesPeriod, "04 hr 59 min 59 sec"},
        {14h + 54min + 52s, kWheelPeriod, "09 hr 05 min 07 sec"},
        {5h - 1001ms, kCratesPeriod, "00 hr 00 min 01 sec"},
        {5h - 1s, kCratesPeriod, std::nullopt},
        {25h, kCratesPeriod, std::nullopt},
        {-90min, kWheelPeriod, "23 hr 59 min 59 sec"},
    };
    const Date start{1000h};
    for (const auto& [passed, period, text] : cases) {
        EXPECT_EQ(countdownText(start, start + passed, period), text);
    }
}

}  // namespace
}  // namespace zest
