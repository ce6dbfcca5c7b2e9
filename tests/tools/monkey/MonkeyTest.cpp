#include "monkey/Monkey.h"

#include "monkey/Starts.h"
#include "support/GameTest.h"

namespace zest {
namespace {

constexpr int kActions = 1500;

class RandomPlay : public GameTest, public testing::WithParamInterface<Start> {};

// `monkey --seed 1 --actions 1500 --start ...` repeats a run that fails here.
TEST_P(RandomPlay, BreaksNothingAndAlwaysFindsTheLobbyAgain) {
    prepare(*this, GetParam());
    Monkey monkey{player, player.options.seed};
    EXPECT_NO_THROW(monkey.play(kActions)) << "after " << monkey.actionsDone() << " actions";
    EXPECT_GE(monkey.screensSeen().size(), 20u) << "it got nowhere";
}

INSTANTIATE_TEST_SUITE_P(From, RandomPlay, testing::Values(Start::New, Start::MidGame, Start::AllOwned));

using RandomPlayOnce = GameTest;

// This run drags the tutorial's arrow behind the corner panel with the map, while a flower waits for its
// slot; the way home had the panel pressed forever.
TEST_F(RandomPlayOnce, LooksPastAnArrowThatAPanelCovers) {
    prepare(*this, Start::New);
    Monkey monkey{player, 111};
    EXPECT_NO_THROW(monkey.play(300)) << "after " << monkey.actionsDone() << " actions";
}

}  // namespace
}  // namespace zest
