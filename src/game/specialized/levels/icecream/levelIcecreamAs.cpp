/*
 * Runs the counter of the ice-cream station and connects it with the machine. A cup let go over
 * the serving spot reaches `puneInghetataBlat`, which copies its frame and scoops into
 * `_mcReteta`; the visibility of that clip then stands for there being a served cup, and decides
 * whether a carried topping may land. `collectDish` reads the dish back from frames and layers, so
 * whatever hides it beforehand must leave those alone.
 */
#include "game/specialized/levels/icecream/levelIcecreamAs.h"

#include "game/rules/orders/IcecreamOrder.h"
#include "game/specialized/levels/frame/DishSnapshot.h"

namespace zest {
namespace {

using namespace icecream;

constexpr double kRaisedSauceY = -50;  // on the ticket

// Toppings lie one step higher for each scoop, and a sauce for each sauce before it.
constexpr double kLowestToppingY = -12;
constexpr double kLowestSauceY = -22;
constexpr double kStepUp = 10;

constexpr int kHintPasses = 2;
constexpr Duration kHintPassTime = 2s;
constexpr double kFingerParkingX = 800;

ToppingLayers::Layout layout() {
    return {.items = kDecorations,
            .solid = kToppings,
            .layerOf = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
            .listedAsPlaced = false};
}

}  // namespace

levelIcecreamAs::levelIcecreamAs(VarClass& vars)
    : levelStationAs(vars, Station::Icecream, icecream::drawOrder),
      _mcReteta(scene()["mcReteta"]),
      _scoops(_mcReteta, "mcCrema_", kMostScoops),
      _toppings(*this, _mcReteta, layout()),
      _machine(*this, [this] { replaceIf(_mcReteta.visible(), [this] { puneInghetataBlat(); }); }) {
    forgetSnapshot(vars);
    wireToBin(_mcReteta, [this] { resetReteta(); });
}

void levelIcecreamAs::showOrder(Clip& ticket) {
    ticket["mcPahar"].showFrame(order().front());
    Slots(ticket, "mcCrema_", kMostScoops).fillByNumber(order(), kScoops);
    Slots(ticket, "mc_", kMostToppings).fill(kToppings.within(order()));
    ticket.showFrame(kToppings.within(order()).size());
    showSauces(ticket, order(), kSauces, kRaisedSauceY);
}

DropRules levelIcecreamAs::dropRules(ItemCode code) {
    if (kCups.contains(code)) return _machine.dropRules(code);
    if (_mcReteta.visible()) return {{_mcReteta, [this, code] { decorate(code); }}};
    // No cup is on the counter yet but one stands in the machine, so the drop only starts the
    // hint.
    if (const Clip* cup = _machine.cup()) {
        return {{_mcReteta, [this, cup] { animDeget(cup->x(), kHintPasses); }}};
    }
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
    const Slots slots = _scoops + _toppings.slots();
    vars()._frameCoca = _mcReteta.frame();
    recordSlots(vars(), slots);
    recordPlaces(vars(), slots);
    return {.codes = ItemCodes{_mcReteta.frame()} + _scoops.codesByNumber(kScoops) + _toppings.codes()};
}

void levelIcecreamAs::puneInghetataBlat() {
    // The old cup goes first, because `resetReteta` finds its code in the frame that the next line
    // overwrites.
    if (_mcReteta.visible()) resetReteta();
    fillSlot(_mcReteta, _machine.cup()->frame());
    _scoops.fillByNumber(_machine.scoops(), kScoops);
    // Emptied only now, since this clears the cup and the scoops that were just read.
    _machine.empty();
    showDone(true);
}

void levelIcecreamAs::decorate(ItemCode code) {
    // Counted before `add`, or a sauce would count itself. On two scoops a topping lies at -12 -
    // 20 = -32; a second sauce lies at -22 - 10 = -32, whatever the scoops.
    const auto saucesBefore = std::ssize(kSauces.within(_toppings.codes()));
    const double sauceY = kLowestSauceY - kStepUp * saucesBefore;
    const double toppingY = kLowestToppingY - kStepUp * _scoops.filledCount();
    _toppings.add(code).setY(kSauces.contains(code) ? sauceY : toppingY);
}

void levelIcecreamAs::animDeget(double fromX, int passes) {
    Clip& finger = scene()["mcDeget"];
    // Each pass ends by calling the next with one fewer; at 0 the finger is parked at x 800.
    if (passes == 0) return finger.setX(kFingerParkingX);
    finger.setX(fromX);
    tween(finger, {.x = _mcReteta.x()}, kHintPassTime,
          {.onEnd = [this, fromX, passes] { animDeget(fromX, passes - 1); }});
}

void levelIcecreamAs::resetReteta() {
    // The frame is the cup's code, so it is read before it goes back to 1.
    shelf().setAway(_mcReteta.frame(), false);
    _scoops.clear();
    _toppings.clear();
    _mcReteta.showFrame(1);
    _mcReteta.setVisible(false);
    showDone(false);
}

}  // namespace zest
