#include "game/specialized/levels/donuts/levelDonutsAs.h"

#include "game/rules/orders/DonutsOrder.h"
#include "game/specialized/levels/frame/DishSnapshot.h"

namespace zest {
namespace {

using namespace donuts;

constexpr double kRaisedSauceY = -50;

constexpr int kEmptyPlate = 1;
constexpr int kFreshOnPlate = 2;

ToppingLayers::Layout layout() {
    return {.items = kDecorations, .solid = kToppings, .layerOf = {9, 10, 11, 6, 7, 8, 0, 1, 2, 3, 4, 5}};
}

}  // namespace

levelDonutsAs::levelDonutsAs(VarClass& vars)
    : levelStationAs(vars, Station::Donuts, donuts::drawOrder),
      _mcReteta(scene()["mcReteta"]),
      _toppings(*this, _mcReteta, layout()),
      _fryer(*this, _mcReteta, [this](Doneness doneness) { plateDonut(doneness); }),
      _dispensers(*this, kDrinks) {
    forgetSnapshot(vars);
    wireToBin(_mcReteta, [this] { resetReteta(); });
}

void levelDonutsAs::showOrder(Clip& ticket) {
    Slots(ticket, "mc_", kMostToppings).fill(kToppings.within(order()));
    ticket.showFrame(kToppings.within(order()).size());
    showSauces(ticket, order(), kSauces, kRaisedSauceY);
    Slots(ticket, {"mcSuc"}).fillByNumber(order(), kDrinks);
    ticket["mcSemn_2"].setVisible(ticket["mcSuc"].visible());
}

DropRules levelDonutsAs::dropRules(ItemCode code) {
    return {{_mcReteta, [this, code] { _toppings.add(code); }}};
}

bool levelDonutsAs::leavesShelf(ItemCode code) const {
    return kSauces.contains(code);
}

bool levelDonutsAs::offersItem(ItemCode code) const {
    return holdsDonut() || kDrinks.contains(code) || !shelf().owned(code);
}

TutorialSteps levelDonutsAs::tutorialSteps() {
    return _fryer.tutorialSteps() + dragEach(kDecorations.within(order()), _mcReteta) +
           _dispensers.tutorialSteps(order().back());
}

void levelDonutsAs::stopStation() {
    _fryer.stop();
    _dispensers.stop();
    _mcReteta.setVisible(false);
}

levelStationAs::ServedDish levelDonutsAs::collectDish() {
    ServedDish dish{.codes = _toppings.codes(),
                    .cooked = _mcReteta.frame() == lookOf(Doneness::Gatit, kFreshOnPlate)};
    const std::optional<ItemCode> drink = _dispensers.served();
    vars()._frameCoca = _mcReteta.frame();
    recordSlots(vars(), _toppings.slots());
    vars()._arrValueElem.push_back(drink ? 1 : 0);
    if (drink) {
        vars()._arrFrameElem.push_back(kDrinks.numberOf(*drink));
        dish.codes.push_back(*drink);
    }
    return dish;
}

bool levelDonutsAs::holdsDonut() const {
    return _mcReteta.frame() != kEmptyPlate;
}

void levelDonutsAs::plateDonut(Doneness doneness) {
    _mcReteta.showFrame(lookOf(doneness, kFreshOnPlate));
    showDone(true);
}

void levelDonutsAs::resetReteta() {
    if (holdsDonut()) _fryer.offerDough();
    _mcReteta.showFrame(kEmptyPlate);
    _toppings.clear();
}

}  // namespace zest
