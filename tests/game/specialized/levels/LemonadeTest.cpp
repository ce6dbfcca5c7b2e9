/*
 * Plays the lemonade station through the shared cook: a cup goes under the juicer, a cut fruit is
 * loaded as two halves, the machine runs, and the filled cup goes to the board for its extras. The
 * helpers keep that order, and the recipe suite and the single tests both build on them. The tests
 * then break the order on purpose, with no cup, a binned half, a second cup or a customer who
 * leaves.
 */
#include "game/rules/orders/LemonadeOrder.h"
#include "support/StationTest.h"

namespace zest {
namespace {

using namespace lemonade;
using testing::ElementsAre;

constexpr ItemCode kTumbler = 1, kJar = 2, kOrange = 4, kKiwi = 6, kPlum = 8, kStraw = 12, kIce = 13;

// The wait covers the cutting, since the halves mcParte1 and mcParte2 are dragged straight after
// it.
void cut(Cook& cook, ItemCode fruit) {
    cook.put(fruit, "mcLocMasa");
    cook.player.wait(1200ms);
}

void loadHalves(Cook& cook) {
    cook.drag("mcParte1", "mcDozator");
    cook.drag("mcParte2", "mcDozator");
}

void pressAndServe(Cook& cook) {
    cook.tap("btStart");
    cook.player.wait(900ms);
    cook.drag("mcPaharAnim", "mcLocBlat");
}

// The cup goes in before the fruit, so that the machine has all it needs by the time pressAndServe
// taps btStart.
void makeJuice(Cook& cook, ItemCode cup, ItemCode fruit) {
    cook.put(cup, "mcLocDozator");
    cut(cook, fruit);
    loadHalves(cook);
    pressAndServe(cook);
}

// An order holds the cup first and the fruit second. The extras are picked out by their code
// range, so their number may vary.
void makeOrder(Cook& cook) {
    makeJuice(cook, cook.order()[0], cook.order()[1]);
    cook.put(kExtras.within(cook.order()), "mcReteta");
}

INSTANTIATE_TEST_SUITE_P(Lemonade, EveryStation,
                         testing::Values(Recipe{Station::Lemonade,
                                                40,
                                                makeOrder,
                                                allOf({{kJar, kOrange}, firstOf(kExtras, 4)}),
                                                0.1,
                                                // Each glass under the syrup, the ice and the straw, and
                                                // the straw under the mint and the cherries.
                                                {{kTumbler, kOrange, 12, 13, 17},
                                                 {kJar, 5, 11, 12, 15},
                                                 {3, kKiwi, 12, 13, 17},
                                                 {kJar, 9, 11, 14, 16}}}));

class Lemonade : public StationTest {
protected:
    void SetUp() override { startAt(Station::Lemonade, ownAllItems); }
};

TEST_F(Lemonade, AFruitInTheJuicerKeepsTheBoardTakenUntilItHasACup) {
    cut(cook, kOrange);
    loadHalves(cook);
    // The juicer holds the orange but has no cup, so this kiwi is refused: no half appears and the
    // start button stays dimmed.
    cut(cook, kKiwi);
    EXPECT_FALSE(cook["mcParte1"].visible());
    EXPECT_EQ(cook["btStart"].alpha(), 0.5);

    // Two cups are offered and the first one stays, as the jar in the served dish shows further
    // down.
    cook.put({kJar, kTumbler}, "mcLocDozator");
    cut(cook, kKiwi);
    loadHalves(cook);
    EXPECT_TRUE(cook["mcParte1"].visible()) << "a loaded juicer takes no more";
    cook.drag("mcPaharAnim", "mcLocBlat");
    EXPECT_FALSE(cook["btDone"].visible()) << "an empty cup is not served";

    pressAndServe(cook);
    // The syrup goes on before the straw, yet the dish lists the straw first: extras are stored in
    // a fixed order and not as they were placed.
    cook.put({kSyrup, kStraw}, "mcReteta");
    cook.serve();
    EXPECT_THAT(vars()._arrElemPuse, ElementsAre(kJar, kOrange, kStraw, kSyrup));
    EXPECT_EQ(vars()._frameCoca, kJar);
    // The cup and the fruit have no entry here. There are eight entries, and a 1 marks each of the
    // two extras.
    EXPECT_THAT(vars()._arrValueElem, ElementsAre(0, 0, 1, 0, 0, 0, 0, 1));
    EXPECT_THAT(vars()._arrFrameElem, testing::Each(2));
}

TEST_F(Lemonade, OneBinnedHalfWastesTheOtherInEitherOrder) {
    cook.put(kTumbler, "mcLocDozator");
    // The cup stays in place through both passes. The second cut also shows that a wasted half
    // leaves the board free again.
    for (const auto& [first, second] : {std::pair{"mcGunoi", "mcDozator"}, {"mcDozator", "mcGunoi"}}) {
        cut(cook, kOrange);
        cook.drag("mcParte1", first);
        cook.drag("mcParte2", second);
        EXPECT_EQ(cook["btStart"].alpha(), 0.5);
    }

    cut(cook, kPlum);
    // A pause over the bin has to bring the half back unbinned, or loadHalves would have only one
    // half left to load.
    cook.pauseInMidCarry(cook["mcParte1"], "mcGunoi");
    loadHalves(cook);
    pressAndServe(cook);
    cook.serve();
    EXPECT_THAT(vars()._arrElemPuse, ElementsAre(kTumbler, kPlum));
}

TEST_F(Lemonade, ASecondCupAsksFirstAndAReplaceOrTheBinFreesTheExtras) {
    makeJuice(cook, kTumbler, kOrange);
    cook.put(kIce, "mcReteta");
    EXPECT_FALSE(player.pointOn(cook.item(kIce)));

    makeJuice(cook, kJar, kKiwi);
    // After a no, the new jar stays at the machine and the old glass keeps its ice, so the same
    // drag can ask again.
    cook.answer("popReplaceFood", false);
    EXPECT_TRUE(cook["mcReteta.mc_3"].visible());
    cook.drag("mcPaharAnim", "mcLocBlat");
    cook.answer("popReplaceFood", true);
    EXPECT_FALSE(cook["mcReteta.mc_3"].visible());
    // The replaced glass is back on its shelf, while the jar now in use is missing from its own.
    EXPECT_TRUE(cook.item(kTumbler).visible());
    EXPECT_FALSE(cook.item(kJar).visible());

    cook.put(kIce, "mcReteta");
    cook.drag("mcReteta", "mcGunoi");
    EXPECT_FALSE(cook["btDone"].visible());

    makeJuice(cook, kJar, kKiwi);
    cook.put(kIce, "mcReteta");
    cook.serve();
    EXPECT_THAT(vars()._arrElemPuse, ElementsAre(kJar, kKiwi, kIce));
}

TEST_F(Lemonade, ACustomerWhoLeavesWhileItRunsLeavesTheJuicerToFinish) {
    cook.put(kTumbler, "mcLocDozator");
    cut(cook, kOrange);
    loadHalves(cook);
    // Starts the machine just before patience runs out, so that the level ends during the run. The
    // one second waited after the result outlasts the 900 ms that a run is given elsewhere.
    player.waitFor([this] { return cook.patienceY() > 120.7; }, "the last moment", 150s);
    cook.tap("btStart");
    EXPECT_TRUE(cook["mcRotate"].playing());
    player.until("popEndDay.bt_exit");
    player.wait(1s);

    EXPECT_FALSE(cook["mcRotate"].playing());
}

}  // namespace
}  // namespace zest
