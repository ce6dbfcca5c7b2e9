/*
 * Checks which shop purchases advance a task and which tasks a new level brings. The second test
 * loads the dice with fixed draws, so its expected tasks hold only while the rule takes its draws
 * in the same order.
 */
#include "game/rules/TaskRules.h"

#include <gtest/gtest.h>

#include "drive/Headless.h"

namespace zest {
namespace {

// The bare station name asks for items, the name with "Station" asks for levels, and "Station"
// alone takes the levels of a station it does not name. An empty kind matches no purchase here.
TEST(TaskRules, APurchaseCountsOnlyForItsOwnKindOfTask) {
    const struct {
        std::string_view kind;
        ShopPage bought;
        bool counts;
    } cases[] = {
        {"Flowers", ShopPage::designs(DecorationKind::Flowers), true},
        {"Flower", ShopPage::designs(DecorationKind::Statues), false},
        {"Station", ShopPage::levels(Station::Icecream), true},
        {"Station", ShopPage::items(Station::Food), false},
        {"Pizza Station", ShopPage::levels(Station::Pizza), true},
        {"Pizza Station", ShopPage::levels(Station::Coffee), false},
        {"Pizza", ShopPage::items(Station::Pizza), true},
        {"Pizza", ShopPage::levels(Station::Pizza), false},
        {"Pizza Customers", ShopPage::items(Station::Pizza), false},
        {"", ShopPage::designs(DecorationKind::Flowers), false},
    };
    for (const auto& [kind, bought, counts] : cases) EXPECT_EQ(countsFor(kind, bought), counts) << kind;
}

TEST(TaskRules, LevelsAboveTenBringThreeTasksThatGrowWithTheLevel) {
    LoadedDice dice{1};
    // Level 10 itself still brings nothing, as the rule starts above it.
    EXPECT_TRUE(tasksForLevelUp(10, dice).empty());

    dice.next = {0.0, 0.7, 0.5, 0.3, 0.0, 0.3};  // swaps the first candidate with the last, then draws 1
    const std::vector<Task> expected{{"Earn ", 1300, "", "Earn"},
                                     {"Coffee Shop ", 11, " Customers", "Coffee Shop Customers"},
                                     {"Pizza ", 11, " Customers", "Pizza Customers"}};
    EXPECT_EQ(tasksForLevelUp(12, dice), expected);
}

}  // namespace
}  // namespace zest
