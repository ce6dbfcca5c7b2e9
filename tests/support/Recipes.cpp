/*
 * Turns the order on a ticket into the cook's moves, station by station. Food is made item by
 * item, coffee by the position of the codes in the order, and pizza in one go. The smaller steps
 * take a doneness or a cup, so a test can also use them alone, for instance to burn something.
 */
#include "support/Recipes.h"

#include "game/rules/orders/CoffeeOrder.h"
#include "game/rules/orders/FoodOrder.h"

namespace zest::food {

void fry(Cook& cook, ItemCode code, Doneness doneness, std::string_view onto) {
    cook.put(code, "mcTigaie");
    cook.cookTo(doneness);
    cook.drag("mcDropTigaie", onto);
}

void makeOrderWith(Cook& cook, Doneness doneness) {
    for (const ItemCode code : cook.order()) {
        if (kPanItems.contains(code)) {
            fry(cook, code, doneness);
        } else if (kDrinks.contains(code)) {
            cook.pourDrink(code);
        } else {
            cook.put(code, "mcFarfurie");
        }
    }
}

void makeOrder(Cook& cook) {
    makeOrderWith(cook, Doneness::Gatit);
}

}  // namespace zest::food

namespace zest::coffee {

void brew(Cook& cook, ItemCode cup) {
    cook.put(cup, "mcCafea");
    cook.tap("btStart");
    cook.player.wait(3s);
}

void makeOrder(Cook& cook) {
    const ItemCodes& order = cook.order();
    // An order that starts with a cup has at least three codes: the second goes in before the
    // brewing starts, and the third is added after it.
    if (kCups.contains(order[0])) {
        cook.put(order[1], "mcDozator");
        brew(cook, order[0]);
        cook.drag("mcCafea", "mcLocMasa");
        cook.put(order[2], "mcReteta");
        cook.drag("mcReteta", "mcLocBlat");
    }
    if (kDecorations.contains(order.back())) {
        // The span from the first base to the last decoration picks out this half of the order and
        // skips the cup's codes. An order with both halves runs both branches, and the first must
        // have left for "mcLocBlat" by now, as both drag "mcReteta".
        cook.put(ItemGroup{kBases.first, kDecorations.last}.within(order), "mcLocMasa");
        cook.drag("mcReteta", "mcLocBlat");
    }
}

}  // namespace zest::coffee

namespace zest::pizza {

void bake(Cook& cook, Doneness doneness) {
    cook.drag("mcReteta", "mcCuptor");
    cook.cookTo(doneness);
}

void makeOrder(Cook& cook) {
    // Everything goes on before the baking, because bake() moves the whole pizza into the oven.
    cook.put(cook.order(), "mcReteta");
    bake(cook, Doneness::Gatit);
    cook.drag("mcReteta", "mcLocBlat");
}

}  // namespace zest::pizza
