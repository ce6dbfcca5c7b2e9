/*
 * Plays the food station, where patties, sausages, fries and the like pass through a pan
 * (`mcTigaie`) to the plate (`mcFarfurie`), while breads, toppings and sauces go there directly
 * and drinks fill beside it. After the recipe for the shared suite, the tests cover how doneness
 * affects the pay, how the pan stops and resumes, which bases replace or clear one another, and
 * what the bin and the drink cups keep. The last one follows the pan's upgrade through to the save
 * on disk. Results are read from the scene's frames and, after serving, from `vars()`.
 */
#include "game/rules/orders/FoodOrder.h"
#include "support/Recipes.h"
#include "support/StationTest.h"

namespace zest {
namespace {

using namespace food;
using testing::ElementsAre;

constexpr ItemCode kBacon = 1, kCheese = 2, kBun = 3, kRoll = 4, kTomato = 5, kOnion = 6, kLettuce = 7,
                   kPatty = 8, kSausage = 9, kFries = 10, kSteak = 12, kKetchup = 14, kMayonnaise = 15,
                   kMustard = 16, kCola = 17, kOrangeade = 18;

// Lettuce is the widest filling and hides most of whatever lies under it; whatever lies highest is under both
// sauces and the top bun.
INSTANTIATE_TEST_SUITE_P(
    Food, EveryStation,
    testing::Values(Recipe{
        .station = Station::Food,
        .fullPay = 30,
        .make = makeOrder,
        .fullest = allOf({{kBun, kPatty}, kToppings, firstOf(kSauces, 2), {kCola}}),
        .ordered = {{kBun, kPatty, kCheese, kLettuce, kBacon, kTomato, kOnion, kKetchup, kMayonnaise, kCola},
                    {kRoll, kSausage, kBacon, kLettuce, kKetchup, kMayonnaise},
                    {kBun, kPatty, kLettuce, kTomato, kMustard, kMayonnaise},
                    {kRoll, kSausage, kOnion, kLettuce, kCheese, kKetchup},
                    {kBun, kPatty, kTomato, kLettuce, kOnion, kMayonnaise, kMustard},
                    {kEgg, kCheese, kLettuce, kBacon, kOnion, kTomato, kKetchup, kMayonnaise, kOrangeade}}}));

class Food : public StationTest {
protected:
    void SetUp() override { startAt(Station::Food, ownAllItems); }

    // Serves as a side effect, so call it once the dish is complete. The reference is to the
    // level's own list, not to a copy.
    const ItemCodes& servedDish() {
        cook.serve();
        return vars()._arrElemPuse;
    }
};

TEST_F(Food, ARawOrBurntDishPaysLessAndCountsAsAMistake) {
    for (const Doneness doneness : {Doneness::Crud, Doneness::Ars}) {
        makeOrderWith(cook, doneness);
        cook.serve();
        // Either fault costs 5 of the 30 coins and 2 of the 6 experience points, and counts as one
        // mistake.
        EXPECT_EQ(vars()._nrCoins, 25);
        EXPECT_EQ(vars()._valXP, 4);
        EXPECT_EQ(vars()._gresit, 1);
        player.quit();
        // `SetUp` runs once per test, not once per pass, so the loop has to open a new level
        // itself.
        startAt(Station::Food, ownAllItems);
    }
}

TEST_F(Food, TheDonenessPaidIsThePlatedOneNotTheLastFried) {
    makeOrder(cook);
    // The burnt patty goes from the pan to the bin after the good one has been plated. Full pay of
    // 30 shows that the doneness belongs to the food on the plate and not to the pan.
    fry(cook, kPatty, Doneness::Ars, "mcGunoi");
    cook.serve();
    EXPECT_EQ(vars()._nrCoins, 30);
}

TEST_F(Food, EveryPanItemCooksAndASecondEggStartsFresh) {
    // Binning each item empties the pan for the next. The eggs among them leave the pan's clip
    // with a cooked look, which the new egg below must not inherit.
    for (const ItemCode code : kPanItems.codes()) fry(cook, code, Doneness::Gatit, "mcGunoi");
    cook.put(kEgg, "mcTigaie");
    EXPECT_EQ(cook["mcDropTigaie.mc.mc"].frame(), lookOf(Doneness::Fresh));
    EXPECT_FALSE(cook["btStop"].visible());

    cook.cookTo(Doneness::Gatit);
    cook.drag("mcDropTigaie", "mcFarfurie");
    EXPECT_EQ(cook["mcFarfurie.mcJos.mc"].frame(), lookOf(Doneness::Gatit));
    EXPECT_FALSE(cook["btDone"].visible()) << "food from the pan alone is no dish";
}

TEST_F(Food, ThePanStopsResumesAndKeepsFoodThatMissesThePlate) {
    cook.put(kPatty, "mcTigaie");
    // With the pan in use, other food for it cannot be picked up, and the upgrade is hidden until
    // the pan is stopped.
    EXPECT_FALSE(player.pointOn(cook.item(kFries)));
    EXPECT_FALSE(cook["btUpgrade"].visible());

    cook.tap("btStop");
    const double stoppedAt = cook.barX();
    player.wait(2s);
    EXPECT_EQ(cook.barX(), stoppedAt);
    EXPECT_TRUE(cook["btUpgrade"].visible());

    cook.tap("btStop");
    cook.cookTo(Doneness::Crud);
    // The customer is no place for food, so it falls back into the pan. The test does not tap stop
    // before the drag, yet ten seconds later the food is still raw and the button is on frame 2:
    // the attempt has left the pan stopped.
    cook.drag("mcDropTigaie", "mcClient");
    player.wait(10s);
    EXPECT_EQ(cook["mcDropTigaie.mc"].frame(), lookOf(Doneness::Crud));
    EXPECT_EQ(cook["btStop"].frame(), 2);

    cook.tap("btStop");
    player.wait(10s);
    // 60 is where the bar ends; the food that was resumed has burnt by then.
    EXPECT_EQ(cook.barX(), 60);
    EXPECT_EQ(cook["mcDropTigaie.mc"].frame(), lookOf(Doneness::Ars));
}

TEST_F(Food, ABaseOfTheSameKindIsReplacedAndOneOfTheOtherKindClearsThePlate) {
    // The bun and the roll are the same kind of base, so the roll raises the replace question.
    // Refusing keeps frame 1, the bun; agreeing gives frame 2, and the cheese stays on the dish.
    cook.put({kBun, kCheese, kRoll}, "mcFarfurie");
    cook.answer("popReplaceFood", false);
    EXPECT_EQ(cook["mcFarfurie.mcJos"].frame(), 1);
    cook.put(kRoll, "mcFarfurie");
    cook.answer("popReplaceFood", true);
    EXPECT_EQ(cook["mcFarfurie.mcSus"].frame(), 2);
    EXPECT_TRUE(cook["mcFarfurie.mc_1"].visible());

    fry(cook, kFries);
    cook.answer("popResetFood", false);
    // After the refusal the fries are still in the pan, so they can be dragged to the plate again
    // without frying a second time.
    cook.drag("mcDropTigaie", "mcFarfurie");
    cook.answer("popResetFood", true);
    EXPECT_FALSE(cook["mcFarfurie.mcSus"].visible());

    // Steak and fries are both bases from the pan, so this is a replacement and not a reset. The
    // mustard can then go on the steak.
    fry(cook, kSteak);
    cook.answer("popReplaceFood", true);
    cook.put(kMustard, "mcFarfurie");
    EXPECT_THAT(servedDish(), ElementsAre(kSteak, kMustard));
}

TEST_F(Food, TheBinFreesToppingsAndSaucesButLeavesTheDrink) {
    // A drink alone is not a dish, so Done stays hidden, here and again after the plate has been
    // binned.
    cook.pourDrink(kCola);
    EXPECT_FALSE(cook["btDone"].visible());
    cook.put({kBun, kCheese, kMustard}, "mcFarfurie");
    EXPECT_FALSE(player.pointOn(cook.item(kCheese)));

    cook.drag("mcFarfurie", "mcGunoi");
    EXPECT_FALSE(cook["btDone"].visible());

    cook.put({kRoll, kMustard, kCheese}, "mcFarfurie");
    // The mustard was placed before the cheese but is listed after it: base, toppings, sauces,
    // then the drink. The cola poured before the binning is still included.
    EXPECT_THAT(servedDish(), ElementsAre(kRoll, kCheese, kMustard, kCola));
    // The entries have fixed places. The 2 in front stands for the roll, the cheese puts its code
    // at index 2, the 3 at index 7 is mustard, third after ketchup and mayonnaise, and the last
    // entry is the drink.
    EXPECT_THAT(vars()._arrValueElem, ElementsAre(2, 0, kCheese, 0, 0, 0, 0, 3, 0, 0, 1));
    EXPECT_EQ(vars()._arrPozElem.size(), 11U);
}

TEST_F(Food, OneCupFillsAtATimeAndASecondDrinkAsksFirst) {
    player.tap(cook.item(kCola));
    // The cola is still running, so this tap must be ignored and the orangeade's dispenser stay on
    // frame 1.
    player.tap(cook.item(kOrangeade));
    EXPECT_EQ(cook["mcDozator_1"].frame(), 1);
    player.wait(3s);
    player.drag(cook.item(kCola), cook["mcClient"]);
    EXPECT_EQ(cook["mcPahar"].alpha(), 0) << "only the tutorial's customer takes the cup";
    player.drag(cook.item(kCola), cook["mcPahar"]);
    EXPECT_EQ(cook.item(kCola)["mc.mcMask"].y(), 105);

    cook.pourDrink(kOrangeade);
    cook.answer("popReplaceFood", false);
    EXPECT_EQ(cook["mcPahar"].frame(), 1);
    // The refused orangeade has kept its filling, so it is offered again without being poured
    // anew. The frame then goes from 1, the cola, to 2.
    player.drag(cook.item(kOrangeade), cook["mcPahar"]);
    cook.answer("popReplaceFood", true);
    EXPECT_EQ(cook["mcPahar"].frame(), 2);
}

TEST_F(Food, OnlyAWatchedVideoUpgradesThePanAndItIsSavedAtOnce) {
    for (const AdvertMode mode : {AdvertMode::None, AdvertMode::Skip, AdvertMode::Watch}) {
        // Checked at the start of each pass, so the second and third passes prove that having no
        // advert, and then skipping one, left the pan at its first level.
        EXPECT_EQ(cook["mcTigaie"].frame(), 1);
        player.setAdverts(mode);
        player.wait(1s);
        cook.tap("btUpgrade");
        cook.answer("popUpgrade", true);
        player.wait(1s);
    }
    onDisk([](const SavedGame& save) { EXPECT_EQ(save.levelTigaie.get(), 2); });
    EXPECT_FALSE(cook["btUpgrade"].visible());

    cook.put(kPatty, "mcTigaie");
    // With the upgraded pan, 7.6 seconds are enough for the bar to reach its end at 60.
    player.wait(7.6s);
    EXPECT_EQ(cook.barX(), 60);
}

}  // namespace
}  // namespace zest
