/*
 * These tables check three station rules: the coins and second figure paid for a serving, whether
 * a task's text counts a station's customers, and how doneness follows the cooking bar. Each row
 * is a plain call with literal input, so no row depends on another.
 */
#include "game/rules/LevelSettings.h"

#include <gtest/gtest.h>

#include "game/rules/Doneness.h"

namespace zest {
namespace {

using enum Station;

TEST(Pay, FollowsTheStationsTable) {
    const std::pair<Serving, Pay> cases[]{
        {{Waffle, 3, 0, true, false}, {80, 6}},  {{Waffle, 3, 0, false, false}, {75, 4}},
        {{Food, 5, 1, true, false}, {90, 3}},    {{Seafood, 1, 1, false, false}, {15, 2}},
        {{Icecream, 2, 2, true, false}, {0, 1}}, {{Coffee, 1, 2, true, false}, {20, 2}},
        {{Lemonade, 5, 3, true, false}, {0, 1}}, {{Food, 1, 5, false, true}, {80, 0}},
        {{Coffee, 1, 0, true, true}, {40, 6}},
    };
    for (const auto& [serving, pay] : cases) {
        EXPECT_EQ(payFor(serving), pay)
            << keyOf(serving.station) << " with " << serving.mistakes << " mistakes";
    }
}

// The whole text has to fit the station: another station's text, a name without its suffix and a
// suffix without a name all fail.
TEST(Tasks, CountTheCustomersOfTheFirstMapOnly) {
    EXPECT_TRUE(countsCustomers("Coffee Shop Customer", Coffee));
    EXPECT_TRUE(countsCustomers("Pancakes Customers", Pancake));
    EXPECT_FALSE(countsCustomers("Pizza Customers", Food));
    EXPECT_FALSE(countsCustomers("Pizza", Pizza));
    EXPECT_FALSE(countsCustomers(" Customers", Donuts));
}

TEST(Doneness, ChangesOnlyInsideABand) {
    EXPECT_EQ(donenessAt(-30, Doneness::Fresh), Doneness::Fresh);
    EXPECT_EQ(donenessAt(0, Doneness::Crud), Doneness::Crud);
    EXPECT_EQ(donenessAt(0.1, Doneness::Crud), Doneness::Gatit);
    EXPECT_EQ(donenessAt(45, Doneness::Gatit), Doneness::Gatit);
    EXPECT_EQ(donenessAt(45.1, Doneness::Gatit), Doneness::Ars);
}

}  // namespace
}  // namespace zest
