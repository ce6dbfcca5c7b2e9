#include "game/specialized/levels/donuts/levelDonutsAs.h"

#include "game/rules/orders/DonutsOrder.h"
#include "game/specialized/levels/frame/DishSnapshot.h"
#include "game/specialized/levels/frame/Settling.h"

namespace zest {
namespace {

using namespace donuts;

constexpr ItemGroup kDecorations{kToppings.first, kSauces.last};
/// The plate's slot for each of them, in the order of their codes.
constexpr std::array kSlotOf{9, 10, 11, 6, 7, 8, 0, 1, 2, 3, 4, 5};

constexpr int kEmptyPlate = 1;
constexpr int kFreshOnPlate = 2;

}  // namespace

levelDonutsAs::levelDonutsAs(VarClass& vars)
    : levelStationAs(vars, Station::Donuts),
      _mcReteta(scene()["mcReteta"]),
      _slots(_mcReteta, "mc_", kDecorations.size()),
      _fryer(*this, _mcReteta, [this](Doneness doneness) { plateDonut(doneness); }),
      _dispensers(*this, kDrinks) {
    vars._arrValueElem.clear();
    wireToBin(_mcReteta, [this] { resetReteta(); });
}

void levelDonutsAs::drawOrder(OrderDraw& draw) const {
    donuts::drawOrder(draw);
}

void levelDonutsAs::showOrder(Clip& ticket) {
    Slots(ticket, "mc_", 4).fill(kToppings.within(order()));
    Slots(ticket, "mcC_", 2).fillByNumber(order(), kSauces);
    Slots(ticket, {"mcSuc"}).fillByNumber(order(), kDrinks);
    ticket["mcSemn_2"].setVisible(ticket["mcSuc"].visible());
}

DropRules levelDonutsAs::dropRules(ItemCode code) {
    return {{_mcReteta, [this, code] { decorate(code); }}};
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
    ServedDish dish{.codes = vars()._arrElemPuse,
                    .cooked = _mcReteta.frame() == lookOf(Doneness::Gatit, kFreshOnPlate)};
    const std::optional<ItemCode> drink = _dispensers.served();
    vars()._frameCoca = _mcReteta.frame();
    recordSlots(vars(), _slots);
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

void levelDonutsAs::decorate(ItemCode code) {
    Clip& slot = _slots[kSlotOf.at(code - kDecorations.first)];
    fillSlot(slot, code);
    vars()._arrElemPuse.push_back(code);
    useOnLayer(*this, code, slot, kSauces.contains(code));
}

void levelDonutsAs::resetReteta() {
    if (holdsDonut()) _fryer.offerDough();
    _mcReteta.showFrame(kEmptyPlate);
    _slots.clear();
    vars()._arrElemPuse.clear();
    shelf().setUsed(kDecorations, false);
}

}  // namespace zest
