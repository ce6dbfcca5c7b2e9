#include "monkey/Monkey.h"

#include "monkey/Starts.h"
#include "support/GameTest.h"

namespace zest {
namespace {

using testing::Contains;
using testing::Key;

constexpr int kActions = 1500;

class RandomPlay : public GameTest, public testing::WithParamInterface<Start> {};

// `monkey --seed 1 --actions 1500 --start ...` repeats a run that fails here.
TEST_P(RandomPlay, BreaksNothingAndAlwaysFindsTheLobbyAgain) {
    prepare(*this, GetParam());
    Monkey monkey{player, player.options.seed};
    EXPECT_NO_THROW(monkey.play(kActions)) << "after " << monkey.actionsDone() << " actions";
    EXPECT_THAT(monkey.screensSeen(), Contains(Key("popEndDay"))) << "it never saw a customer off";
}

INSTANTIATE_TEST_SUITE_P(From, RandomPlay, testing::Values(Start::New, Start::MidGame, Start::AllOwned));

}  // namespace
}  // namespace zest
