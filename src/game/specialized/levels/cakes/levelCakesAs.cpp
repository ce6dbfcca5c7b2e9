#include "game/specialized/levels/cakes/levelCakesAs.h"

#include "game/rules/orders/CakesOrder.h"
#include "game/specialized/levels/frame/DishSnapshot.h"
#include "game/specialized/levels/frame/Settling.h"

namespace zest {
namespace {

using namespace cakes;

/// A layer's frame is its item's number among these.
constexpr ItemGroup kDecorations{kCreams.first, kSauces.last};

/// The frames after it hold the bases, in the order of their codes.
constexpr int kEmptyPlate = 1;

/// From the base upward lie the creams, the sauces and the toppings.
constexpr int layerOf(ItemCode code) {
    if (kCreams.contains(code)) return code - kCreams.first;
    if (kSauces.contains(code)) return kCreams.size() + code - kSauces.first;
    return kCreams.size() + kSauces.size() + code - kToppings.first;
}

}  // namespace

levelCakesAs::levelCakesAs(VarClass& vars)
    : levelStationAs(vars, Station::Cakes),
      _mcReteta(scene()["mcReteta"]),
      _layers(_mcReteta, "mc_", kDecorations.size()),
      _oven(*this, _mcReteta, [this] { replaceIf(holdsBase(), [this] { puneBlatReteta(); }); }) {
    wireToBin(_mcReteta, [this] { resetRetetaMasa(); });
}

void levelCakesAs::drawOrder(OrderDraw& draw) const {
    cakes::drawOrder(draw);
}

void levelCakesAs::showOrder(Clip& ticket) {
    Slots(ticket, "mc_", 6).fill(order());
}

DropRules levelCakesAs::dropRules(ItemCode code) {
    if (kBases.contains(code)) return {_oven.dropRule(code)};
    return {{_mcReteta, [this, code] { decorate(code); }, [this] { return holdsBase(); }}};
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
    recordSlots(vars(), _layers);
    vars()._arrFrameElem.push_back(look);

    ItemCodes codes = _layers.codes(kDecorations.first - 1);
    codes.insert(codes.begin(), platedBase());
    return {.codes = codes, .cooked = look == lookOf(Doneness::Gatit)};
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
    for (const Clip* layer : _layers) (*layer)["mc"].showFrame(platedBase());
    _oven.empty();
    showDone(true);
}

void levelCakesAs::decorate(ItemCode code) {
    Clip& layer = _layers[layerOf(code)];
    fillSlot(layer, kDecorations.numberOf(code));
    useOnLayer(*this, code, layer, !kToppings.contains(code));
}

void levelCakesAs::resetRetetaMasa() {
    if (holdsBase()) shelf().setAway(platedBase(), false);
    _mcReteta.showFrame(kEmptyPlate);
    _layers.clear();
    shelf().setUsed(kDecorations, false);
    showDone(false);
}

}  // namespace zest
