#include "game/specialized/levels/batter/BatterStation.h"

#include "game/rules/orders/BatterOrder.h"
#include "game/specialized/levels/frame/DishSnapshot.h"

namespace zest {
namespace {

using namespace batter;

constexpr int kEmptyPlate = 1;

constexpr int plateWith(Doneness base) {
    return lookOf(base, kEmptyPlate + 1);
}

}  // namespace

BatterStation::BatterStation(VarClass& vars, Station station, BatterCooker::Machine machine)
    : levelStationAs(vars, station, batter::drawOrder),
      _mcReteta(scene()["mcReteta"]),
      _toppings(*this, _mcReteta, {.items = kDecorations, .solid = kToppings}),
      _cooker(*this, machine, _mcReteta,
              {.showHeat = [this](bool on) { showHeat(on); },
               .plated = [this](Doneness doneness) { plateBase(doneness); }}) {
    forgetSnapshot(vars);
    wireToBin(_mcReteta, [this] { resetReteta(); });
}

void BatterStation::showOrder(Clip& ticket) {
    Slots(ticket, "mc_", kMostToppings).fill(kToppings.within(order()));
    Slots(ticket, "mcC_", kMostSauces).fillByNumber(order(), kSauces);
    ticket.showFrame(kToppings.within(order()).size());
}

DropRules BatterStation::dropRules(ItemCode code) {
    return {{_mcReteta, [this, code] { _toppings.add(code); }}};
}

bool BatterStation::offersItem(ItemCode code) const {
    return _cooker.plated() || !shelf().owned(code);
}

TutorialSteps BatterStation::tutorialSteps() {
    return _cooker.tutorialSteps() + dragEach(order(), _mcReteta);
}

void BatterStation::stopStation() {
    _cooker.stop();
    _mcReteta.setVisible(false);
}

levelStationAs::ServedDish BatterStation::collectDish() {
    vars()._frameCoca = _mcReteta.frame();
    recordSlots(vars(), _toppings.slots());
    return {.codes = _toppings.codes(), .cooked = _mcReteta.frame() == plateWith(Doneness::Gatit)};
}

void BatterStation::plateBase(Doneness doneness) {
    _mcReteta.showFrame(plateWith(doneness));
    showDone(true);
}

void BatterStation::resetReteta() {
    _toppings.clear();
    _mcReteta.showFrame(kEmptyPlate);
    _cooker.plateEmptied();
    showDone(false);
}

}  // namespace zest
