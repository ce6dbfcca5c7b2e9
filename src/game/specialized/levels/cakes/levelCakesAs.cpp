#include "game/specialized/levels/cakes/levelCakesAs.h"

#include "game/reusables/CreamTiers.h"
#include "game/rules/orders/CakesOrder.h"
#include "game/specialized/levels/frame/DishSnapshot.h"

namespace zest {
namespace {

using namespace cakes;

constexpr int kTicketSlots = 7;

/// The frames after it hold the bases, in the order of their codes.
constexpr int kEmptyPlate = 1;

/// From the base upward lie the creams, the sauces and the toppings.
ToppingLayers::Layout layout() {
    return {.items = kDecorations,
            .solid = kToppings,
            .layerOf = {0, 1, 2, 6, 7, 8, 9, 10, 11, 12, 13, 14, 3, 4, 5},
            .listedAsPlaced = false};
}

}  // namespace

levelCakesAs::levelCakesAs(VarClass& vars)
    : levelStationAs(vars, Station::Cakes, cakes::drawOrder),
      _mcReteta(scene()["mcReteta"]),
      _toppings(*this, _mcReteta, layout()),
      _oven(*this, _mcReteta, [this] { replaceIf(holdsBase(), [this] { puneBlatReteta(); }); }) {
    wireToBin(_mcReteta, [this] { resetRetetaMasa(); });
}

void levelCakesAs::showOrder(Clip& ticket) {
    Slots(ticket, "mc_", kTicketSlots).fill(order());
    ticket.showFrame(kToppings.within(order()).size());
}

DropRules levelCakesAs::dropRules(ItemCode code) {
    if (kBases.contains(code)) return {_oven.dropRule(code)};
    const auto put = [this, code] {
        _toppings.add(code);
        stackCreams(_mcReteta);
    };
    return {{_mcReteta, put, [this] { return holdsBase(); }}};
}

bool levelCakesAs::leavesShelf(ItemCode code) const {
    return !kToppings.contains(code);
}

TutorialSteps levelCakesAs::tutorialSteps() {
    return _oven.tutorialSteps(order().front()) + dragEach(kDecorations.within(order()), _mcReteta);
}

void levelCakesAs::stopStation() {
    _oven.stop();
    _mcReteta.setVisible(false);
}

levelStationAs::ServedDish levelCakesAs::collectDish() {
    const int look = _mcReteta["mc"].frame();
    vars()._frameCoca = _mcReteta.frame();
    recordSlots(vars(), _toppings.slots());
    vars()._arrFrameElem.push_back(look);
    return {.codes = ItemCodes{platedBase()} + _toppings.codes(), .cooked = look == lookOf(Doneness::Gatit)};
}

bool levelCakesAs::holdsBase() const {
    return _mcReteta.frame() != kEmptyPlate;
}

ItemCode levelCakesAs::platedBase() const {
    return _mcReteta.frame() - kEmptyPlate;
}

void levelCakesAs::puneBlatReteta() {
    if (holdsBase()) shelf().setAway(platedBase(), false);
    _mcReteta.showFrame(kEmptyPlate + _oven.base());
    _mcReteta["mc"].showFrame(lookOf(_oven.doneness()));
    for (const Clip* layer : _toppings.slots()) (*layer)["mc"].showFrame(platedBase());
    _oven.empty();
    showDone(true);
}

void levelCakesAs::resetRetetaMasa() {
    if (holdsBase()) shelf().setAway(platedBase(), false);
    _mcReteta.showFrame(kEmptyPlate);
    _toppings.clear();
    showDone(false);
}

}  // namespace zest
