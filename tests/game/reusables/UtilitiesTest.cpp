/*
 * Checks how a time span is split into parts and how a list is shuffled with given dice.
 */
#include <gmock/gmock.h>

#include "drive/Headless.h"
#include "game/reusables/GetTimeClass.h"
#include "game/reusables/suffleArrayClass.h"

namespace zest {
namespace {

using testing::ElementsAre;

std::array<int, 4> partsOf(std::chrono::milliseconds span) {
    const GetTimeClass time = GetTimeClass::fromDates(Date{1000h}, Date{1000h} + span);
    return {time.days(), time.hours(), time.minutes(), time.seconds()};
}

TEST(GetTimeClass, CutsEachPartTowardsZero) {
    EXPECT_THAT(partsOf(48h - 100ms), ElementsAre(1, 23, 59, 59));
    EXPECT_THAT(partsOf(48h), ElementsAre(2, 0, 0, 0));
    // Half a second below zero is cut to 0, not rounded down to -1.
    EXPECT_THAT(partsOf(-90min - 500ms), ElementsAre(0, -1, -30, 0));
}

TEST(Shuffle, SwapsEachElementFromTheLastDownWithOneOfTheWholeList) {
    LoadedDice dice{1};
    dice.next = {0.0, 0.99, 0.3, 0.5};  // places 0, 3, 1 and 2
    std::vector list{'a', 'b', 'c', 'd'};
    suffleArrayClass(list, dice);
    // Swapping places 3 and 0, 2 and 3, 1 with itself, then 0 and 2 gives dbca, dbac, dbac and
    // abdc.
    EXPECT_THAT(list, ElementsAre('a', 'b', 'd', 'c'));
    EXPECT_TRUE(dice.next.empty());
}

}  // namespace
}  // namespace zest
