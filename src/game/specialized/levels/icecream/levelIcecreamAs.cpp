#include "game/specialized/levels/icecream/levelIcecreamAs.h"

#include "game/rules/orders/IcecreamOrder.h"
#include "game/specialized/levels/frame/DishSnapshot.h"
#include "game/specialized/levels/frame/Settling.h"

namespace zest {
namespace {

using namespace icecream;

/// Each of these has a slot of its own on the dish, whose frame is its number among them.
constexpr ItemGroup kDecorations{kToppings.first, kSauces.last};

// Toppings lie one step higher for each scoop, and a sauce for each sauce before it.
constexpr double kLowestToppingY = -12;
constexpr double kLowestSauceY = -22;
constexpr double kStepUp = 10;

constexpr int kHintPasses = 2;
constexpr Duration kHintPassTime = 2s;
constexpr double kFingerParkingX = 800;

}  // namespace

levelIcecreamAs::levelIcecreamAs(VarClass& vars)
    : levelStationAs(vars, Station::Icecream),
      _mcReteta(scene()["mcReteta"]),
      _scoops(_mcReteta, "mcCrema_", kMostScoops),
      _decorations(_mcReteta, "mc_", kDecorations.size()),
      _machine(*this, [this] { replaceIf(_mcReteta.visible(), [this] { puneInghetataBlat(); }); }) {
    vars._arrValueElem.clear();
    wireToBin(_mcReteta, [this] { resetReteta(); });
}

void levelIcecreamAs::drawOrder(OrderDraw& draw) const {
    icecream::drawOrder(draw);
}

void levelIcecreamAs::showOrder(Clip& ticket) {
    ticket["mcPahar"].showFrame(order().front());
    Slots(ticket, "mcCrema_", kMostScoops).fillByNumber(order(), kScoops);
    Slots(ticket, "mc_", 4).fill(kToppings.within(order()));
    Slots(ticket, "mcC_", 2).fillByNumber(order(), kSauces);
    ticket.showFrame(kSauces.within(order()).size());
}

DropRules levelIcecreamAs::dropRules(ItemCode code) {
    if (kCups.contains(code)) return _machine.dropRules(code);
    if (_mcReteta.visible()) return {{_mcReteta, [this, code] { decorate(code); }}};
    if (const Clip* cup = _machine.cup())
        return {{_mcReteta, [this, cup] { animDeget(cup->x(), kHintPasses); }}};
    return {};
}

bool levelIcecreamAs::leavesShelf(ItemCode code) const {
    return !kToppings.contains(code);
}

TutorialSteps levelIcecreamAs::tutorialSteps() {
    return _machine.tutorialSteps(order().front(), kScoops.within(order())) +
           dragEach(kDecorations.within(order()), _mcReteta);
}

void levelIcecreamAs::stopStation() {
    _machine.stop();
    _mcReteta.setVisible(false);
}

levelStationAs::ServedDish levelIcecreamAs::collectDish() {
    vars()._frameCoca = _mcReteta.frame();
    recordSlots(vars(), _scoops + _decorations);
    recordPlaces(vars(), _scoops + _decorations);

    ItemCodes codes{_mcReteta.frame()};
    for (const ItemCodes& more :
         {_scoops.codes(kScoops.first - 1), _decorations.codes(kDecorations.first - 1)}) {
        codes.insert(codes.end(), more.begin(), more.end());
    }
    return {.codes = codes};
}

void levelIcecreamAs::puneInghetataBlat() {
    if (_mcReteta.visible()) resetReteta();
    fillSlot(_mcReteta, _machine.cup()->frame());
    _scoops.fillByNumber(_machine.scoops(), kScoops);
    _machine.empty();
    showDone(true);
}

void levelIcecreamAs::decorate(ItemCode code) {
    const bool sauce = kSauces.contains(code);
    const auto saucesBefore = std::ssize(kSauces.within(_decorations.codes(kDecorations.first - 1)));
    Clip& slot = _decorations[code - kDecorations.first];
    slot.setY(sauce ? kLowestSauceY - kStepUp * saucesBefore
                    : kLowestToppingY - kStepUp * _scoops.filledCount());
    fillSlot(slot, kDecorations.numberOf(code));
    useOnLayer(*this, code, slot, sauce);
}

// A finger shows that the cup must come to the counter before anything can go on it.
void levelIcecreamAs::animDeget(double fromX, int passes) {
    Clip& finger = scene()["mcDeget"];
    if (passes == 0) return finger.setX(kFingerParkingX);
    finger.setX(fromX);
    tween(finger, {.x = _mcReteta.x()}, kHintPassTime,
          {.onEnd = [=, this] { animDeget(fromX, passes - 1); }});
}

void levelIcecreamAs::resetReteta() {
    shelf().setAway(_mcReteta.frame(), false);
    shelf().setUsed(kDecorations, false);
    (_scoops + _decorations).clear();
    _mcReteta.showFrame(1);
    _mcReteta.setVisible(false);
    showDone(false);
}

}  // namespace zest
