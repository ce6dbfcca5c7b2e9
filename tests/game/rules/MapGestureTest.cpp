/*
 * Checks when a press on a map station counts as a tap, from its length and its slip.
 */
#include "game/rules/MapGesture.h"

#include <gtest/gtest.h>

namespace zest {
namespace {

// At 350 ms one axis with a small nonzero slip is enough: {60, 3} passes by its 3, {60, 0} does
// not.
TEST(MapGesture, ATapIsQuickOrSlipsOnlyALittle) {
    const struct {
        Duration held;
        Point moved;
        bool tap;
    } cases[] = {
        {299ms, {200, 200}, true}, {300ms, {0, 0}, false},  {350ms, {10, 0}, true}, {350ms, {0, -49}, true},
        {350ms, {50, -50}, false}, {350ms, {60, 0}, false}, {350ms, {60, 3}, true},
    };
    for (const auto& [held, moved, tap] : cases) {
        EXPECT_EQ(isStationTap(held, moved), tap) << held.count() << " s, " << moved.x << ", " << moved.y;
    }
}

}  // namespace
}  // namespace zest
