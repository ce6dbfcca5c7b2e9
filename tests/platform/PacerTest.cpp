/*
 * Checks that the pacer keeps its step rate whatever the frame length, and pays out a long stall
 * as one capped batch with nothing owed afterwards.
 */
#include "platform/sdl/Pacer.h"

#include <gtest/gtest.h>

namespace zest {
namespace {

TEST(Pacer, KeepsItsRateAtAnyFrameRateButDropsMostOfAStall) {
    for (const Duration frame : {Duration{1ms}, Duration{16.667ms}, Duration{50ms}}) {
        Pacer pacer(0s);
        int steps = 0;
        for (Duration now{}; now <= 10s; now += frame) steps += pacer.stepsAt(now);
        EXPECT_NEAR(steps, 10 * kStepsPerSecond, 3);

        EXPECT_EQ(pacer.stepsAt(1h), Pacer::kMostStepsAtOnce);
        EXPECT_EQ(pacer.stepsAt(1h), 0);
    }
}

}  // namespace
}  // namespace zest
