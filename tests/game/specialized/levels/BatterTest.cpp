/*
 * Plays the waffle and pancake stations through their clips. The path is fixed: batter goes from
 * the pot to the machine, cooks there, is stopped, and is then dragged to the plate, where
 * toppings and sauces can follow. The tests take steps out of turn, bin things, pause or run out
 * of time, and then read the clips, the cooking bar and the served result in `vars()`. The suite
 * `EveryStation` gets both stations as recipes, and the other tests run once for each.
 */
#include "game/rules/orders/BatterOrder.h"
#include "support/StationTest.h"

namespace zest {
namespace {

using namespace batter;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr ItemCode kTopping = 2, kLockedTopping = 7, kSauce = 14;
// The plate's frame for a Fresh base; `lookOf` works out the frames of the other donenesses from
// it.
constexpr int kPlateWithFreshBase = 2;

// The wait lets the game run on after the drop, before a caller looks at the bar or stops the
// cooking.
void pourBatter(Cook& cook) {
    cook.drag("mcCoca", "mcDropAparat");
    cook.player.wait(400ms);
}

// Without the tap the base goes on cooking and cannot be taken out of the machine.
void cookBase(Cook& cook, Doneness doneness) {
    pourBatter(cook);
    cook.cookTo(doneness);
    cook.tap("btStop");
}

void plateBase(Cook& cook, Doneness doneness) {
    cookBase(cook, doneness);
    cook.drag("mcDropAparat", "mcReteta");
}

// The base has to be on the plate first, since an empty plate refuses toppings.
void makeOrder(Cook& cook) {
    plateBase(cook, Doneness::Gatit);
    cook.put(cook.order(), "mcReteta");
}

/// Each of these items put first, under the toppings and sauces of an order that cover it most, on either
/// base.
const std::vector<ItemCodes> coveredMost = {{2, 5, 7, 12, 13, 14},
                                            {4, 1, 9, 12, 15, 16},
                                            {1, 3, 4, 6, 15, 16},
                                            {14, 3, 6, 7, 10, 15},
                                            {15, 3, 5, 9, 10, 14}};

/// Every topping, then every sauce over them: a quarter of each still shows, enough to tell it.
const ItemCodes fullest = kDecorations.codes();
constexpr double kLeastShown = 0.25;

INSTANTIATE_TEST_SUITE_P(
    Batter, EveryStation,
    testing::Values(Recipe{Station::Waffle, 40, makeOrder, fullest, kLeastShown, coveredMost},
                    Recipe{Station::Pancake, 40, makeOrder, fullest, kLeastShown, coveredMost}));

class Batter : public StationTest, public testing::WithParamInterface<Station> {};

INSTANTIATE_TEST_SUITE_P(Both, Batter, testing::Values(Station::Waffle, Station::Pancake),
                         [](const auto& run) { return std::string(keyOf(run.param)); });

TEST_P(Batter, OnlyAStoppedBaseLeavesTheMachineAndOnlyAPlatedOneTakesToppings) {
    startAt(GetParam());
    // Batter dragged straight to the plate must not put a base in the machine.
    cook.drag("mcCoca", "mcReteta");
    EXPECT_FALSE(cook["mcDropAparat"].visible());

    pourBatter(cook);
    // This base is still cooking, so it stays where it is and the plate stays empty. Neither the
    // topping dragged next nor the one unlocked after it may then be recorded.
    cook.drag("mcDropAparat", "mcReteta");
    cook.put(kTopping, "mcReteta");
    cook.unlock(kLockedTopping);
    EXPECT_FALSE(cook["btDone"].visible());
    EXPECT_THAT(vars()._arrElemPuse, IsEmpty());

    cook.tap("btStop");
    const double stoppedAt = cook.barX();
    // A stopped base cannot go back to the pot, and trying must not set the bar moving.
    cook.drag("mcDropAparat", "mcCoca");
    EXPECT_EQ(cook.barX(), stoppedAt);

    // A second tap resumes the cooking, which lets the same base reach Ars before the third tap
    // stops it again.
    cook.tap("btStop");
    cook.cookTo(Doneness::Ars);
    EXPECT_EQ(cook["mcDropAparat"].frame(), cook["mcDropAparat"].frameCount());
    cook.tap("btStop");
    cook.drag("mcDropAparat", "mcReteta");
    cook.put(cook.order(), "mcReteta");
    cook.serve();
    EXPECT_EQ(vars()._frameCoca, lookOf(Doneness::Ars, kPlateWithFreshBase));
    EXPECT_EQ(vars()._nrCoins, 35);
}

TEST_P(Batter, ThePotIsFreeAgainOnlyOnceTheBaseItselfIsBinned) {
    startAt(GetParam(), ownAllItems);
    cookBase(cook, Doneness::Crud);
    const double stoppedAt = cook.barX();
    // The plate is empty, so binning it leaves the base in the machine. The new batter is then
    // refused, which shows in the bar not moving.
    cook.drag("mcReteta", "mcGunoi");
    pourBatter(cook);
    EXPECT_EQ(cook.barX(), stoppedAt);

    cook.drag("mcDropAparat", "mcGunoi");
    plateBase(cook, Doneness::Gatit);
    cook.put({kTopping, kSauce}, "mcReteta");
    // A base on the plate blocks the pot just as one in the machine does, until the plate is
    // binned below.
    pourBatter(cook);
    EXPECT_FALSE(cook["mcDropAparat"].visible());

    cook.drag("mcReteta", "mcGunoi");
    EXPECT_FALSE(cook["btDone"].visible());
    plateBase(cook, Doneness::Fresh);
    // The sauce goes on before the topping here, and the served list has to keep that order.
    cook.put({kSauce, kTopping}, "mcReteta");
    EXPECT_FALSE(player.pointOn(cook.item(kSauce)));
    cook.serve();
    EXPECT_THAT(vars()._arrElemPuse, ElementsAre(kSauce, kTopping));
    EXPECT_THAT(vars()._arrValueElem, ElementsAre(1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(vars()._frameCoca, kPlateWithFreshBase);
}

TEST_P(Batter, APauseReturnsTheLadleAndHoldsACookingThatStartsUnderIt) {
    startAt(GetParam());
    cook.hold(cook["mcCoca"], "mcDropAparat");
    // The pause comes with the ladle still in the hand, so letting go under the menu must not
    // pour. The pot is back on its first frame and the ladle off the stage.
    player.back();
    player.up();
    EXPECT_EQ(cook["mcCoca"].frame(), 1);
    EXPECT_FALSE(kStage.overlaps(cook["mcPolonic"].stageBounds()));
    cook.answer("popMenuLobby", false);

    // Not `pourBatter`, whose wait would let the cooking start before the pause. Ten seconds under
    // the menu must leave the bar at its start of -73, and the cooking has to go on after the menu
    // closes.
    cook.drag("mcCoca", "mcDropAparat");
    player.back();
    player.wait(10s);
    EXPECT_EQ(cook.barX(), -73);
    cook.answer("popMenuLobby", false);
    cook.cookTo(Doneness::Gatit);
}

TEST_P(Batter, BinningThePlateBringsThePadlocksUpToDate) {
    constexpr int kLockWithoutVideo = 2, kLockWithVideo = 3;
    startAt(GetParam());
    const Clip& padlock = cook.item(kSauce)["mcLacat"];
    player.setAdverts(AdvertMode::Watch);
    // Adverts becoming available does not change the padlock by itself, even after a second;
    // binning the plate does, although nothing lies on it.
    player.wait(1s);
    EXPECT_EQ(padlock.frame(), kLockWithoutVideo);
    cook.drag("mcReteta", "mcGunoi");
    EXPECT_EQ(padlock.frame(), kLockWithVideo);
}

TEST_P(Batter, ATimeOutSwitchesTheMachineOff) {
    startAt(GetParam());
    // Pours shortly before the time runs out, so that a base is still cooking and smoking when the
    // day ends.
    player.wait(145s);
    pourBatter(cook);
    EXPECT_TRUE(cook["mcFum"].visible());

    player.until("popEndDay.bt_exit");
    const double stoppedAt = cook.barX();
    player.wait(1s);
    EXPECT_EQ(cook.barX(), stoppedAt);
    EXPECT_FALSE(cook["mcFum"].visible());
}

}  // namespace
}  // namespace zest
