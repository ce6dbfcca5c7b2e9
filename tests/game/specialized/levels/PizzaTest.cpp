/*
 * Plays the pizza station: toppings go on the base, the oven bakes it, and dropping it on the box
 * serves it. The recipe suite makes complete orders, and the single tests cover the rules between
 * those stages. They look at the pizza's frame for how far it is baked, at its position for where
 * it lies, and at the stored dish for what counts.
 */
#include "game/rules/orders/PizzaOrder.h"
#include "support/Recipes.h"
#include "support/StationTest.h"

namespace zest {
namespace {

using namespace pizza;
using testing::Each;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

constexpr ItemCode kPepperoni = 1, kMushroom = 3, kHam = 7, kBasil = 17;

// With all seventeen toppings, half of each one's own pixels still show. A customer's pizza puts the first of
// its toppings under the five that cover it most.
INSTANTIATE_TEST_SUITE_P(Pizza, EveryStation,
                         testing::Values(Recipe{
                             Station::Pizza,
                             40,
                             makeOrder,
                             kToppings.codes(),
                             0.5,
                             {{17, 2, 4, 7, 9, 15}, {11, 1, 3, 6, 9, 13}, {2, 4, 5, 7, 10, 17}}}));

using Pizza = StationTest;

TEST_F(Pizza, LeftInTheOvenIsPaidAsNotCookedOnceTheBoxHasBeenShown) {
    startAt(Station::Pizza);
    cook.put(cook.order(), "mcReteta");
    // Baked past the right point on purpose. The pizza can still be boxed and is paid, with 35
    // coins.
    bake(cook, Doneness::Ars);
    cook.drag("mcReteta", "mcLocBlat");

    // Brackets the pause on the closed box: at 1.4 s after the drop the finish popup is not there
    // yet, and by 1.6 s it has to be.
    player.wait(1400ms);
    EXPECT_EQ(cook["mcCutie"].frame(), 2);
    EXPECT_FALSE(player.find("popFinish"));
    player.until("popFinish", 200ms);
    EXPECT_EQ(player.awaitText("popEndDay.txtCoins"), "35");
    EXPECT_FALSE(cook["mcCutie"].visible());
}

TEST_F(Pizza, IsBoxedOnlyAfterTheOvenWhichShutsTheShelfAndBakesOnlyOnce) {
    startAt(Station::Pizza);
    // An unbaked pizza dropped on the box is refused, so the level does not end.
    cook.drag("mcReteta", "mcLocBlat");
    EXPECT_FALSE(vars()._bolExit);

    bake(cook, Doneness::Crud);
    // Once the pizza has been baked, toppings no longer land on it, and a tap on the locked ham
    // does not even bring up the offer to buy it.
    cook.put(kPepperoni, "mcReteta");
    player.tap(cook.item(kHam));
    EXPECT_THAT(vars()._arrElemPuse, IsEmpty());
    EXPECT_FALSE(player.find("popUpBuy"));

    // A second visit to the oven leaves the look as it was, even after ten seconds.
    cook.drag("mcReteta", "mcCuptor");
    player.wait(10s);
    EXPECT_EQ(cook["mcReteta"].frame(), lookOf(Doneness::Crud));
}

TEST_F(Pizza, TheBinGivesAFreshOneThatTakesEachToppingOnceAgain) {
    startAt(Station::Pizza, ownAllItems);
    const Rect onBoard = cook["mcReteta"].stageBounds();
    cook.put({kBasil, kMushroom}, "mcReteta");
    EXPECT_FALSE(player.pointOn(cook.item(kBasil)));
    // Toppings are kept in the order they were put on, here 17 before 3.
    EXPECT_THAT(vars()._arrElemPuse, ElementsAre(kBasil, kMushroom));

    bake(cook, Doneness::Crud);
    cook.drag("mcReteta", "mcGunoi");
    // The wait gives a bake that was still running time to show on the new pizza, which has to
    // stay fresh and lie exactly where the first one began.
    player.wait(10s);
    EXPECT_EQ(cook["mcReteta"].frame(), lookOf(Doneness::Fresh));
    EXPECT_EQ(cook["mcReteta"].stageBounds(), onBoard);

    const ItemCodes everything = pizza::kToppings.codes();
    // Includes the basil and mushroom used on the binned pizza, so this also proves that the bin
    // gives them back to the shelf.
    cook.put(everything, "mcReteta");
    bake(cook, Doneness::Gatit);
    cook.drag("mcReteta", "mcLocBlat");
    EXPECT_THAT(vars()._arrFrameElem, ElementsAreArray(everything));
    EXPECT_THAT(vars()._arrValueElem, Each(1));
}

TEST_F(Pizza, TheTutorialsBakeWaitsUnderTheMenu) {
    startTutorialAt(Station::Pizza);
    cook.put(cook.order(), "mcReteta");
    cook.drag("mcReteta", "mcCuptor");
    player.back();
    // Six seconds under the menu leave the pizza fresh and bring no arrow. Once the menu is closed
    // the bake goes on, and the arrow can be followed from there.
    player.wait(6s);
    EXPECT_EQ(cook["mcReteta"].frame(), lookOf(Doneness::Fresh));
    EXPECT_FALSE(cook["mcSageata"].visible());

    cook.answer("popMenuLobby", false);
    cook.followArrow();
}

TEST_F(Pizza, NeitherAPauseNorATimeOutBoxesAPizzaThatIsHeldOverTheBox) {
    startAt(Station::Pizza);
    bake(cook, Doneness::Gatit);
    // The pizza is picked up from the oven, so a cancelled carry has to bring it back there and
    // not to the board.
    const Point inOven = cook["mcReteta"].position();
    cook.hold(cook["mcReteta"], "mcLocBlat");
    EXPECT_TRUE(cook["mcReteta.mcPaleta"].visible());
    player.back();
    player.up();
    EXPECT_EQ(cook["mcReteta"].position(), inOven);
    EXPECT_FALSE(cook["mcReteta.mcPaleta"].visible());
    cook.answer("popMenuLobby", false);

    cook.hold(cook["mcReteta"], "mcLocBlat");
    // This time the level ends during the carry. The late release must not close the box or earn
    // any coins.
    player.until("popEndDay.bt_exit", 150s);
    player.up();
    EXPECT_EQ(cook["mcCutie"].frame(), 1);
    EXPECT_EQ(vars()._nrCoins, 0);
}

}  // namespace
}  // namespace zest
