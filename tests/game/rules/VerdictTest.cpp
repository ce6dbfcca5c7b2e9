/*
 * Checks the customer's verdict on a service and the text that shows the wait. The verdict rows
 * fix the dice as well as the service, so the ends of a random range can be compared exactly.
 */
#include "drive/Headless.h"
#include "game/rules/Verdict.h"

#include <gtest/gtest.h>

namespace zest {
namespace {

// Accuracy is the rounded share of items without a mistake: 1 mistake in 3 gives 67. It stops at 0
// when 14 mistakes meet 2 items.
TEST(Verdict, FollowsTheMistakesAndStaysAPercentage) {
    const struct {
        Service service;
        double luck;
        std::tuple<int, int, int> happinessRemarkAccuracy;
    } cases[] = {
        {{.paid = true, .orderedItems = 7}, 0, {100, 1, 100}},
        {{.paid = true, .orderedItems = 3, .mistakes = 1}, 0, {92, 1, 67}},
        {{.paid = true, .orderedItems = 7, .mistakes = 2}, 0.99, {80, 6, 71}},
        {{.paid = true, .orderedItems = 2, .mistakes = 14}, 0.5, {0, 4, 0}},
        {{.orderedItems = 4, .mistakes = 3}, 0, {30, 7, 25}},
        {{.timedOut = true, .orderedItems = 4}, 0, {30, 7, 15}},
        {{.timedOut = true, .orderedItems = 4}, 0.99, {45, 9, 25}},
    };
    for (const auto& [service, luck, expected] : cases) {
        LoadedDice dice{1};
        // Equal draws make the result independent of which of them the verdict uses first.
        dice.next = {luck, luck, luck};
        const Verdict verdict = judge(service, dice);
        EXPECT_EQ(std::tuple(verdict.happiness, verdict.remark, verdict.accuracy), expected);
    }
}

// Rounding can change the number of decimals: 0.996 becomes "1.0" and 9.96 becomes "10". A half
// second goes up, so 60.5 gives 61.
TEST(Verdict, WritesTheWaitInTwoDigitsOrWholeSeconds) {
    const std::pair<double, const char*> cases[] = {{0, "0.0 s"},    {0.5, "0.50 s"}, {0.996, "1.0 s"},
                                                    {5.26, "5.3 s"}, {9.96, "10 s"},  {45.3, "45 s"},
                                                    {60.5, "61 s"},  {99.6, "100 s"}, {123.4, "123 s"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(formatWait(Duration{seconds}), text);
}

}  // namespace
}  // namespace zest
