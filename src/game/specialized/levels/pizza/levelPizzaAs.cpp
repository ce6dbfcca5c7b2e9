/*
 * Takes one pizza from the board through the oven into its box, with `_bolFinal` dividing the two
 * halves. Before baking, the pizza accepts toppings and can be dropped on the oven; afterwards it
 * takes none and goes to the box. The bin is open to it in both halves, and `resetReteta` starts
 * again from the board.
 */
#include "game/specialized/levels/pizza/levelPizzaAs.h"

#include "game/reusables/ui/Animations.h"
#include "game/rules/orders/PizzaOrder.h"
#include "game/specialized/levels/frame/DishSnapshot.h"

namespace zest {
namespace {

/// How long the closed box is shown before the order check.
constexpr Duration kBoxing = 1500ms;

enum class BoxFrame { Open = 1, Closed };

}  // namespace

levelPizzaAs::levelPizzaAs(VarClass& vars)
    : levelStationAs(vars, Station::Pizza, pizza::drawOrder),
      _mcReteta(scene()["mcReteta"]),
      _oven(scene()["mcCuptor"]),
      _boxPlace(scene()["mcLocBlat"]),
      _toppings(*this, _mcReteta, {.items = pizza::kToppings, .solid = pizza::kToppings}),
      _bar(*this, [this](bool on) { showPlaying(_oven["mcFlames"], on); }) {
    forgetSnapshot(vars);
    wire(_mcReteta, [this] { dragReteta(); });
}

void levelPizzaAs::showOrder(Clip& ticket) {
    Slots(ticket, "mc_", pizza::kMostOrdered).fill(order());
    // The ticket has a frame for each number of toppings: an order of three shows frame 3.
    ticket.showFrame(order().size());
}

DropRules levelPizzaAs::dropRules(ItemCode code) {
    return {{_mcReteta["mcTop"], [this, code] { _toppings.add(code); }}};
}

bool levelPizzaAs::offersItem(ItemCode) const {
    return !_bolFinal;
}

TutorialSteps levelPizzaAs::tutorialSteps() {
    const TutorialSteps bakeAndBox{TutorialStep::drag(_mcReteta, _oven), _bar.waitStep(),
                                   TutorialStep::drag(_mcReteta, _boxPlace)};
    return dragEach(order(), _mcReteta["mcTop"]) + bakeAndBox;
}

void levelPizzaAs::stopStation() {
    _bar.release();
    _mcReteta.setVisible(false);
}

levelStationAs::ServedDish levelPizzaAs::collectDish() {
    recordSlots(vars(), _toppings.slots());
    // Only `Gatit` counts as cooked. The bar keeps the doneness of its last cooking after
    // `release`, so it can still be read here.
    return {.codes = _toppings.codes(), .cooked = _bar.doneness() == Doneness::Gatit};
}

void levelPizzaAs::dragReteta() {
    // Picking the pizza up ends the baking for good. If it goes back to the oven, nothing starts
    // the bar again, and the doneness stays as it was.
    _bar.release();
    Clip& peel = _mcReteta["mcPaleta"];
    peel.setVisible(true);
    // The choice is made at pick-up, so a baked pizza has no drop on the oven and cannot be baked
    // twice.
    const DropRule onward =
        _bolFinal ? DropRule{_boxPlace, [this] { serveInBox(); }} : DropRule{_oven, [this] { bake(); }};
    carry(_mcReteta, {binRule([this] { resetReteta(); }), onward}, [&peel] { peel.setVisible(false); });
}

void levelPizzaAs::bake() {
    _bolFinal = true;
    layAt(scene()["mcOvenSpot"]);
    // The pizza clip itself carries the four looks, from frame 1.
    _bar.start(_mcReteta);
}

void levelPizzaAs::serveInBox() {
    Clip& box = scene()["mcCutie"];
    box.showFrame(BoxFrame::Closed);
    layAt(_boxPlace);
    doneLevel(kBoxing, [&box] { box.setVisible(false); });
}

void levelPizzaAs::resetReteta() {
    // Reopens the shelf and the oven. The bar needs no reset here, because the carry that led to
    // the bin has already released it.
    _bolFinal = false;
    _toppings.clear();
    _mcReteta.showFrame(lookOf(Doneness::Fresh));
    layAt(scene()["mcBoardSpot"]);
    shelf().seteazaElemente();
}

void levelPizzaAs::layAt(const Clip& spot) {
    // The scale is copied too, since the spots may show the pizza at different sizes.
    _mcReteta.setPosition(spot.position());
    _mcReteta.setScale(spot.scale().x, spot.scale().y);
}

}  // namespace zest
