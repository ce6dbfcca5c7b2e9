/*
 * Plays the cake station through its clips. A base goes from the shelf into the oven, bakes, and
 * is dragged to the plate, where creams, sauces and toppings follow. One base can be in the oven
 * while another is on the plate, so the tests keep track of which bases the shelf still shows and
 * which of the two is served. The last two tests measure how much of each layer can be seen, in
 * the game and on the postcard.
 */
#include "game/rules/orders/CakesOrder.h"
#include "support/Sight.h"
#include "support/StationTest.h"

namespace zest {
namespace {

using namespace cakes;
using testing::ElementsAre;

constexpr ItemCode kRound = 1, kSquare = 2, kHeart = 3, kChocolateCream = 4, kKiwi = 9, kCaramel = 18;

// Needs a free oven. If a base is on the plate already, the drag ends in the question whether to
// replace it, and the caller has to answer.
void bakeOntoPlate(Cook& cook, ItemCode base, Doneness doneness = Doneness::Gatit) {
    cook.put(base, "mcLocCuptor");
    cook.cookTo(doneness);
    cook.drag("mcDragCuptor", "mcReteta");
}

// The first item of an order is its base. It goes through the oven, and the rest is filtered so
// that the base is not put on the plate a second time.
void makeOrder(Cook& cook) {
    bakeOntoPlate(cook, cook.order().front());
    cook.put(kDecorations.within(cook.order()), "mcReteta");
}

// The fullest cake here has one cream, three toppings and one sauce on the round base. A tenth of
// each part is enough to show, less than the quarter asked of waffles and pancakes.
INSTANTIATE_TEST_SUITE_P(Cakes, EveryStation,
                         testing::Values(Recipe{
                             Station::Cakes,
                             40,
                             makeOrder,
                             allOf({{kRound, kChocolateCream}, firstOf(kToppings, 3), {kCaramel}}),
                             0.1,
                             // Each item beside those that hide it most, on each base.
                             {{1, 4, 18, 11, 7, 13},
                              {1, 5, 16, 7, 8, 9},
                              {1, 6, 16, 14, 13, 15},
                              {1, 4, 16, 9, 10, 14},
                              {1, 5, 16, 12, 7, 10},
                              {1, 6, 17, 10, 7, 15},
                              {2, 4, 18, 11, 7, 13},
                              {2, 5, 16, 9, 10, 14},
                              {2, 6, 16, 7, 8, 9},
                              {2, 4, 16, 12, 7, 10},
                              {2, 5, 17, 10, 13, 15},
                              {2, 6, 17, 14, 13, 15},
                              {3, 4, 17, 9, 12, 14},
                              {3, 5, 16, 12, 7, 11},
                              {3, 6, 16, 10, 11, 14},
                              {3, 4, 16, 7, 8, 9},
                              {3, 5, 18, 11, 7, 13},
                              {3, 6, 16, 14, 13, 15},
                              // No customer asks for more than one cream, but a player may put all
                              // three on, one upon another.
                              {1, 4, 5, 6},
                              {2, 4, 5, 6},
                              {3, 4, 5, 6}}}));

class Cakes : public StationTest {
protected:
    // With everything owned, a base missing from the shelf is in use and not locked.
    void SetUp() override { startAt(Station::Cakes, ownAllItems); }

    // Reads the shelf from the clips: a base counts while its item is visible. The codes stay in
    // ascending order, so the result can be compared with a plain list.
    ItemCodes basesOnShelf() {
        ItemCodes bases = kBases.codes();
        std::erase_if(bases, [this](ItemCode base) { return !cook.item(base).visible(); });
        return bases;
    }
};

TEST_F(Cakes, ABaseIsMissingFromTheShelfWhileItIsInTheOvenOrOnThePlate) {
    cook.put({kRound, kChocolateCream, kKiwi}, "mcReteta");
    EXPECT_FALSE(cook["mcReteta.mc_0"].visible()) << "nothing goes on an empty plate";
    bakeOntoPlate(cook, kRound);
    // The oven holds one base: the square goes in and the heart stays on the shelf. With the round
    // one on the plate, the heart is all that is left.
    cook.put({kSquare, kHeart}, "mcLocCuptor");
    EXPECT_THAT(basesOnShelf(), ElementsAre(kHeart));

    cook.put(kKiwi, "mcReteta");
    // Binning the plate gives back its round base and makes the kiwi usable again, but the square
    // in the oven stays out until the oven is emptied too.
    cook.drag("mcReteta", "mcGunoi");
    EXPECT_THAT(basesOnShelf(), ElementsAre(kRound, kHeart));
    EXPECT_TRUE(cook.item(kKiwi).takesInput());
    EXPECT_FALSE(cook["btDone"].visible());

    cook.drag("mcDragCuptor", "mcGunoi");
    EXPECT_EQ(basesOnShelf(), kBases.codes());
}

TEST_F(Cakes, AReplacedBaseKeepsWhatLayOnIt) {
    bakeOntoPlate(cook, kRound, Doneness::Ars);
    cook.put({kKiwi, kCaramel, kChocolateCream}, "mcReteta");
    bakeOntoPlate(cook, kHeart);
    // Refusing leaves the new base in the oven and the old cake on the plate, so the same drag can
    // be tried again.
    cook.answer("popReplaceFood", false);
    player.wait(10s);  // it bakes no further
    cook.drag("mcDragCuptor", "mcReteta");
    cook.answer("popReplaceFood", true);
    // The replaced round base is back on the shelf, and the heart has taken its place on the
    // plate.
    EXPECT_THAT(basesOnShelf(), ElementsAre(kRound, kSquare));
    EXPECT_EQ(cook["mcReteta.mc_0.mc"].frame(), kHeart);

    cook.serve();
    // The served list runs base, cream, sauce, topping, although the kiwi was put on first and the
    // cream last.
    EXPECT_THAT(vars()._arrElemPuse, ElementsAre(kHeart, kChocolateCream, kCaramel, kKiwi));
    EXPECT_EQ(vars()._frameCoca, 4);
    EXPECT_THAT(vars()._arrValueElem, ElementsAre(1, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0));
    // The look is that of the new Gatit base, not of the Ars one it replaced.
    EXPECT_EQ(vars()._arrFrameElem.at(15), lookOf(Doneness::Gatit));
}

TEST_F(Cakes, APauseInMidCarryLosesNoBaseAndATimeOutEndsTheBake) {
    // A base that is being carried when the pause comes has to return to the shelf and not vanish
    // between shelf and oven.
    cook.pauseInMidCarry(cook.item(kRound), "mcLocCuptor");
    EXPECT_EQ(basesOnShelf(), kBases.codes());

    player.wait(146s);
    // The base goes in shortly before the time runs out, so the bake is under way when the day
    // ends.
    cook.put(kRound, "mcLocCuptor");
    player.until("popEndDay.bt_exit");
    // Gives a bake that had not stopped ten more seconds to move the bar. Below zero the bar has
    // not yet reached the first change of doneness.
    player.wait(10s);
    EXPECT_LT(cook.barX(), 0);
}

TEST_F(Cakes, ThePayGoesByTheBaseOnThePlateAndNotByTheOneInTheOven) {
    makeOrder(cook);
    // The order is finished on the plate, while another base from the shelf is left to burn in the
    // oven. The full 40 coins show that its Ars does not count.
    cook.put(basesOnShelf().front(), "mcLocCuptor");
    cook.cookTo(Doneness::Ars);
    cook.serve();
    EXPECT_EQ(vars()._nrCoins, 40);
    EXPECT_FALSE(cook["mcGlow"].visible());
}

TEST_F(Cakes, EveryCreamAndSauceShowsOnACakeThatHasThemAll) {
    constexpr double kHidden = 0.1;  // of a layer's own pixels: too few to make it out
    for (const ItemCode base : kBases.codes()) {
        SCOPED_TRACE("base " + std::to_string(base));
        // `SetUp` has already opened the station for the first base. Later rounds have to open it
        // again, since each round ends by quitting.
        if (base != kBases.first) startAt(Station::Cakes, ownAllItems);
        bakeOntoPlate(cook, base);
        // Puts on all creams, sauces and toppings together, more than a customer asks for, so each
        // layer competes with all the others.
        cook.put(kDecorations.codes(), "mcReteta");
        expectEachPartShows(player, cook["mcReteta"], kHidden);
        player.quit();
    }
}

TEST_F(Cakes, ACreamAloneCoversTheWholeCakeOnEachBase) {
    // Under a cream that covers it, no more than the cake's rim and its layered side show.
    constexpr double kRimAndSides = 0.47;
    for (const ItemCode base : kBases.codes()) {
        for (const ItemCode cream : kCreams.codes()) {
            SCOPED_TRACE(testing::Message() << "base " << base << ", cream " << cream);
            // Just the very first pair can use the station that `SetUp` opened; the other pairs
            // start a new one after the `quit` of the round before.
            if (base != kBases.first || cream != kCreams.first) startAt(Station::Cakes, ownAllItems);
            bakeOntoPlate(cook, base);
            cook.put(cream, "mcReteta");
            // Measures the bare base inside the plate's clip. A cream that left part of the top
            // open would let more of the base through than the limit.
            EXPECT_LE(seenShare(player, cook["mcReteta"], cook["mcReteta.mc"]), kRimAndSides);
            cook.serve();

            player.tap("popEndDay.bt_share");
            // The postcard shows the cake in a clip of its own, so the cover is measured there
            // again. It can be reached only after serving, from the window that ends the day.
            const Clip& postcard = player.clip("popUpShare.mcReteta");
            EXPECT_LE(seenShare(player, postcard, postcard["mc"]), kRimAndSides);
            player.quit();
        }
    }
}

}  // namespace
}  // namespace zest
