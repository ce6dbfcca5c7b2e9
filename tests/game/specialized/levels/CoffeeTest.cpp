/*
 * Plays the coffee station through its clips and checks what ends up served. A dish travels in one
 * direction: a cup is filled at the machine (`mcCafea`), moves to the table (`mcReteta`), where a
 * cake can be built as well, and from there to the counter, which is what `serve` hands over. The
 * shared `EveryStation` suite gets a recipe first; the `Coffee` fixture then covers the station's
 * own rules on refusals, questions, the bin and time running out. The tests read their state back
 * from the scene, through `vesselAt` and `offTheShelf`, and from the arrays in `vars()` once the
 * dish is served.
 */
#include "game/rules/orders/CoffeeOrder.h"
#include "support/Recipes.h"
#include "support/StationTest.h"

namespace zest {
namespace {

using namespace coffee;
using testing::ElementsAre;

constexpr ItemCode kCup = 1, kMug = 2, kGoldCup = 3, kEspresso = 4, kHazelnut = 6, kWhippedCream = 8,
                   kSponge = 10, kCupcake = 11, kVanilla = 13, kChocolate = 14, kHeart = 19, kCherry = 20,
                   kStrawberry = 22;

// The values are positional and so follow the order in which `Recipe` declares its members:
// station, full pay of 40, the function that makes the dish, the fullest dish, the share of a part
// that must show, and the ordered dishes.
INSTANTIATE_TEST_SUITE_P(Coffee, EveryStation,
                         testing::Values(Recipe{
                             Station::Coffee,
                             40,
                             makeOrder,
                             allOf({{kCup, kEspresso, kWhippedCream, kSponge, kVanilla},
                                    firstOf(kDecorations, 3)}),
                             0.1,
                             // Each cup, kind, milk, base and cream, under three
                             // decorations.
                             {{kCup, kEspresso, 7, kSponge, kVanilla, 17, 18, kHeart},
                              {kGoldCup, kHazelnut, 9, 12, 16, kCherry, 21, kStrawberry},
                              {kMug, 5, kWhippedCream, kCupcake, kChocolate, 18, 20, 22}}}));

/// Everything is owned, and the machine is loaded with espresso.
class Coffee : public StationTest {
protected:
    // The espresso is off the shelf from here on, which is why `kEspresso` turns up in many of the
    // `offTheShelf` lists below without being put anywhere by the test itself.
    void SetUp() override {
        startAt(Station::Coffee, ownAllItems);
        cook.put(kEspresso, "mcDozator");
    }

    // Relies on `brew` returning after the pour has ended, since a cup that is still being filled
    // cannot be dragged away.
    void coffeeOnTable(ItemCode cup) {
        brew(cook, cup);
        cook.drag("mcCafea", "mcLocMasa");
    }

    /// The cup or the base at a place, or 0.
    ItemCode vesselAt(std::string_view place) {
        // The frame number of `mcCeasca` equals the item code, for cups (1 to 3) as well as for
        // bases such as the sponge (10). Visibility is tested first so that a hidden clip counts
        // as an empty place whatever frame it is on.
        return cook[place].visible() ? cook[place]["mcCeasca"].frame() : 0;
    }

    // Starts from the codes between the first cup and the last decoration and drops those whose
    // shelf clip can be seen; what is left is in use. With a cup in the machine and nothing else
    // placed, that is 1 and 4. The order of the codes is kept, so tests can compare with
    // `ElementsAre`.
    ItemCodes offTheShelf() {
        ItemCodes codes = ItemGroup{kCups.first, kDecorations.last}.codes();
        std::erase_if(codes, [this](ItemCode code) { return cook.item(code).visible(); });
        return codes;
    }

    /// Makes a move that asks a question and cancels it, which changes nothing; then makes it again and
    /// agrees.
    void cancelThenConfirm(std::string_view popup, const Action& move) {
        // A closure rather than a value, because the same snapshot is taken before the move and
        // again after the refusal. The shelf list is part of it so that an item handed back or
        // used up by a cancelled move shows as a difference.
        const auto state = [this] {
            return std::tuple(vesselAt("mcCafea"), vesselAt("mcReteta"), vesselAt("mcPrep1"),
                              vesselAt("mcPrep2"), cook["mcCafea.mcCafea"].visible(), offTheShelf());
        };
        const auto before = state();
        move();
        cook.answer(popup, false);
        EXPECT_EQ(state(), before);
        // `move` runs twice, so it must still be possible after a refusal: the cup, dish or item
        // it drags has to be back where it started.
        move();
        cook.answer(popup, true);
    }
};

TEST_F(Coffee, DoneServesTheCounterAloneInTheOrderOfTheCodes) {
    // Several of these drops must leave no trace. The cherry comes before any cream, the chocolate
    // takes the place of the vanilla, and the second strawberry does not count twice.
    cook.put({kCupcake, kCherry, kVanilla, kChocolate, kWhippedCream, kStrawberry, kStrawberry}, "mcLocMasa");
    cook.put(kHeart, "mcClient");
    EXPECT_FALSE(cook["btDone"].visible());
    cook.drag("mcReteta", "mcLocBlat");
    coffeeOnTable(kMug);
    cook.put({kPouredMilk, kWhippedCream, kVanilla, kCherry}, "mcReteta");
    cook.drag("mcReteta", "mcLocBlat");
    // The sponge on the table and the cup in the machine are there to be left out: neither 10 nor
    // 1 appears among the served codes.
    cook.put(kSponge, "mcLocMasa");
    brew(cook, kCup);

    cook.serve();

    // The codes come out as 2, 4, 8, 11, 14, 19, 22, so the coffee leads although the cupcake
    // reached the counter first.
    EXPECT_THAT(vars()._arrElemPuse,
                ElementsAre(kMug, kEspresso, kWhippedCream, kCupcake, kChocolate, kHeart, kStrawberry));
    EXPECT_THAT(vars()._arrValueElem, ElementsAre(1, 0, 0, 1, 1, 1, 1, 1, 0, 1, 0, 0, 1, 0, 0, 1));
    // The places here differ from those in the served list: the base is at index 0 and the cup at
    // index 5, whereas the mug is served first and the cupcake fourth.
    EXPECT_THAT(vars()._arrFrameElem, ElementsAre(kCupcake, 1, 1, 2, 1, kMug, 1, 2, 1, 1));
}

TEST_F(Coffee, ABrewRefusesEverythingAndRunsOnUnderThePause) {
    EXPECT_EQ(cook["btStart"].alpha(), 0.5);
    cook.put(kCup, "mcCafea");
    EXPECT_EQ(cook["btStart"].alpha(), 1);
    cook.tap("btStart");
    // The brew has just begun. Neither the second cup, nor the other kind, nor the attempt to take
    // the cup away may have an effect, and none of them may even raise a question.
    cook.put(kMug, "mcCafea");
    cook.put(kHazelnut, "mcDozator");
    cook.drag("mcCafea", "mcLocMasa");
    EXPECT_FALSE(player.shown("popReplaceFood"));
    EXPECT_THAT(offTheShelf(), ElementsAre(kCup, kEspresso));
    EXPECT_EQ(vesselAt("mcReteta"), 0);

    // The menu stays open for 2.5 seconds while the brew goes on behind it, so the cup can be
    // carried soon after the menu closes. The tap on `btStart` that follows must not begin a
    // second brew, which would lock the cup again.
    player.back();
    player.wait(2500ms);
    cook.answer("popMenuLobby", false);
    cook.tap("btStart");
    // Pausing during the carry drops nothing on the table; the cup is back in the machine, ready
    // for the next drag.
    cook.pauseInMidCarry(cook["mcCafea"], "mcLocMasa");
    EXPECT_EQ(vesselAt("mcReteta"), 0);

    cook.drag("mcCafea", "mcLocMasa");
    EXPECT_EQ(vesselAt("mcReteta"), kCup);
}

TEST_F(Coffee, TheMachineAsksBeforeItChangesItsCupOrItsKind) {
    brew(cook, kCup);
    cancelThenConfirm("popReplaceFood", [this] { cook.put(kMug, "mcCafea"); });
    cook.drag("mcCafea", "mcLocMasa");
    EXPECT_EQ(vesselAt("mcReteta"), 0) << "the new cup is empty";

    cook.tap("btStart");
    player.wait(3s);
    // The new kind applies to the cup that is already full. The test does not press `btStart`
    // again, yet the mug goes to the table and is served as 2 and 6.
    cancelThenConfirm("popReplaceFood", [this] { cook.put(kHazelnut, "mcDozator"); });
    EXPECT_THAT(offTheShelf(), ElementsAre(kMug, kHazelnut));

    cook.drag("mcCafea", "mcLocMasa");
    cook.drag("mcReteta", "mcLocBlat");
    cook.serve();
    EXPECT_THAT(vars()._arrElemPuse, ElementsAre(kMug, kHazelnut));
    // Without a cake the first five entries are zero; the list has ten entries here, against
    // sixteen for the decorated cake and coffee above.
    EXPECT_THAT(vars()._arrValueElem, ElementsAre(0, 0, 0, 0, 0, 1, 1, 0, 0, 0));
}

TEST_F(Coffee, TheTableReplacesADishOfTheSameKindAndResetsOneOfTheOther) {
    const Action moveCup = [this] { cook.drag("mcCafea", "mcLocMasa"); };
    coffeeOnTable(kCup);
    cook.put(kWhippedCream, "mcReteta");
    brew(cook, kMug);
    cancelThenConfirm("popReplaceFood", moveCup);
    // Replacing the cup also sends its whipped cream back to the shelf, while the espresso stays
    // in use. The reset further down frees the espresso too and leaves just the sponge.
    EXPECT_THAT(offTheShelf(), ElementsAre(kMug, kEspresso));
    EXPECT_FALSE(cook["mcReteta.mcLapte"].visible());

    cancelThenConfirm("popResetFood", [this] { cook.put(kSponge, "mcLocMasa"); });
    EXPECT_THAT(offTheShelf(), ElementsAre(kSponge));

    cancelThenConfirm("popReplaceFood", [this] { cook.put(kCupcake, "mcLocMasa"); });
    EXPECT_THAT(offTheShelf(), ElementsAre(kCupcake));

    brew(cook, kGoldCup);
    cancelThenConfirm("popResetFood", moveCup);
    EXPECT_THAT(offTheShelf(), ElementsAre(kGoldCup));
    EXPECT_EQ(vesselAt("mcReteta"), kGoldCup);
}

TEST_F(Coffee, TheCounterAsksBeforeItTakesASecondCoffeeOrCake) {
    const Action moveDish = [this] { cook.drag("mcReteta", "mcLocBlat"); };
    // The first coffee and the first cake go to the counter without a question, since it has room
    // for one of each. The questions start with the second of a kind.
    coffeeOnTable(kCup);
    moveDish();
    cook.put({kSponge, kVanilla, kCherry}, "mcLocMasa");
    moveDish();

    coffeeOnTable(kMug);
    cancelThenConfirm("popReplaceFood", moveDish);
    cook.put(kCupcake, "mcLocMasa");
    cancelThenConfirm("popReplaceFood", moveDish);
    EXPECT_THAT(offTheShelf(), ElementsAre(kMug, kEspresso, kCupcake));

    cook.serve();
    EXPECT_THAT(vars()._arrElemPuse, ElementsAre(kMug, kEspresso, kCupcake));
}

TEST_F(Coffee, TheBinGivesCupAndBaseBackButTakesNothingDuringAPour) {
    brew(cook, kCup);
    cook.drag("mcCafea", "mcGunoi");
    cook.put(kSponge, "mcLocMasa");
    // `player.drag` starts the vanilla pouring and the test does not wait for it, so the next drag
    // to the bin falls within the pour and must be refused. After a second the same drag succeeds.
    player.drag(cook.item(kVanilla), cook["mcReteta"]);
    cook.drag("mcReteta", "mcGunoi");
    EXPECT_EQ(vesselAt("mcReteta"), kSponge);

    player.wait(1s);
    cook.drag("mcReteta", "mcGunoi");
    EXPECT_THAT(offTheShelf(), ElementsAre(kEspresso));
}

TEST_F(Coffee, ACustomerWhoLeavesInMidBrewLeavesTheMachineToFinish) {
    cook.put(kCup, "mcCafea");
    // Uses up nearly all the customer's patience first, so that a brew started now is still
    // running when the day ends. The three seconds afterwards let it finish before the machine is
    // checked.
    player.wait(148s);
    cook.tap("btStart");
    player.until("popEndDay.bt_exit");
    player.wait(3s);

    EXPECT_FALSE(cook["mcRotate"].playing());
    EXPECT_FALSE(cook["mcCafea"].visible());
}

}  // namespace
}  // namespace zest
