/*
 * Sends each dragged item to the pan or straight to the plate, and brings fried food from the pan
 * to the plate through `dropElemPrajit`. Toppings and sauces are marked as used on the shelf as
 * they land, and emptying the plate frees them again, so shelf and plate stay in step. At the end
 * `collectDish` joins the plate's codes with the drink.
 */
#include "game/specialized/levels/food/levelFoodAs.h"

#include "game/rules/orders/FoodOrder.h"

namespace zest {

using namespace food;
using Base = FoodPlate::Base;

levelFoodAs::levelFoodAs(VarClass& vars)
    : levelStationAs(vars, Station::Food, food::drawOrder),
      _mcFarfurie(scene()["mcFarfurie"]),
      _plate(*this, _mcFarfurie),
      _pan(*this, kPanItems, _mcFarfurie, [this] { dropElemPrajit(); }),
      _dispensers(*this, kDrinks) {
    wireToBin(_mcFarfurie, [this] { resetFarfurie(); });
}

void levelFoodAs::showOrder(Clip& ticket) {
    const ItemCode base = order().front();
    const ItemCodes toppings = toppingsOf(order());
    ticket["mcJos"].showFrame(baseFrame(base));
    Slots(ticket, {"mc_0"}).fill(kPatties.within(order()));
    toppingSlots(ticket).fill(toppings);
    if (kBuns.contains(base)) fillSlot(ticket["mcSus"], baseFrame(base));
    ticket.showFrame(toppings.size());

    showSauces(ticket, order(), kSauces);
    Slots(ticket, {"mcSuc"}).fillByNumber(order(), kDrinks);
    ticket["mcSemn_1"].setVisible(ticket["mcSuc"].visible());
}

DropRules levelFoodAs::dropRules(ItemCode code) {
    if (code == kEgg) return {_pan.eggDropRule(code)};
    if (kPanItems.contains(code)) return {_pan.dropRule(code)};
    return {{_mcFarfurie, [this, code] { dropOnPlate(code); }}};
}

bool levelFoodAs::leavesShelf(ItemCode code) const {
    return kSauces.contains(code);
}

// The guided order has to contain a patty, since `front()` is taken without a check, and its last
// code is the one handed to the dispensers.
TutorialSteps levelFoodAs::tutorialSteps() {
    return dragEach(kBuns.within(order()), _mcFarfurie) +
           _pan.tutorialSteps(kPatties.within(order()).front()) + dragEach(toppingsOf(order()), _mcFarfurie) +
           dragEach(kSauces.within(order()), _mcFarfurie) + _dispensers.tutorialSteps(order().back());
}

void levelFoodAs::stopStation() {
    _pan.stop();
    _dispensers.stop();
    _mcFarfurie.setVisible(false);
}

levelStationAs::ServedDish levelFoodAs::collectDish() {
    ServedDish dish{.codes = _plate.codes(), .cooked = _plate.cooked()};
    const std::optional<ItemCode> drink = _dispensers.served();
    if (drink) dish.codes.push_back(*drink);

    // `record` starts the value list afresh, so the drink can only be added after it; 0 stands for
    // no drink.
    _plate.record();
    vars()._arrValueElem.push_back(drink ? kDrinks.numberOf(*drink) : 0);
    return dish;
}

void levelFoodAs::dropOnPlate(ItemCode code) {
    showDone(true);
    if (kBuns.contains(code)) {
        placeBase(Base::Bun, [this, code] {
            _plate.punePaine(code);
            // Needed a second time: when a pan dish had to make way, `resetFarfurie` has just
            // called `showDone(false)`.
            showDone(true);
        });
    } else if (kSauces.contains(code)) {
        pour(code, [this, code] {
            _plate.addSauce(code);
            shelf().setUsed(code, true);
        });
    } else {
        _plate.addTopping(code);
        // Each topping goes on once at most until the plate is emptied, so the slots, one for each
        // topping, cannot run out.
        shelf().setUsed(code, true);
    }
}

void levelFoodAs::dropElemPrajit() {
    if (kPatties.contains(_pan.food())) {
        _plate.putPatty(_pan.food(), _pan.doneness());
        return _pan.empty();
    }
    // The pan is emptied only inside the action, after its food and doneness have been read. Until
    // the action runs, the food stays in the pan.
    placeBase(Base::PanDish, [this] {
        _plate.puneCarne(_pan.food(), _pan.doneness());
        _pan.empty();
    });
}

// A base of the same kind is overwritten and leaves the toppings and sauces alone. One of the
// other kind needs the whole plate cleared first, because the layout and the meaning of the bottom
// frame change with it.
void levelFoodAs::placeBase(Base base, Action place) {
    if (_plate.base() == Base::None || _plate.base() == base) {
        return replaceIf(_plate.base() == base, std::move(place));
    }
    loadPopReset([this, place = std::move(place)] {
        resetFarfurie();
        place();
    });
}

// Has to free both groups that `dropOnPlate` marks as used, or an item would stay dimmed over an
// empty plate. The pan and the dispensers keep what they hold.
void levelFoodAs::resetFarfurie() {
    _plate.clear();
    showDone(false);
    for (const ItemCode topping : kToppings) shelf().setUsed(topping, false);
    shelf().setUsed(kSauces, false);
}

}  // namespace zest
