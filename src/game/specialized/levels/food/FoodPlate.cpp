/*
 * Keeps the plate's contents in its clips alone: which slots are visible and which frames they
 * show is the only state, and the queries read it back. Each method that adds a part fills a slot
 * and then calls `settle`, which restacks the plate before the part drops. The bottom slot decides
 * the layout, the heights and how its frame turns back into an item code.
 */
#include "game/specialized/levels/food/FoodPlate.h"

#include "game/rules/orders/FoodOrder.h"
#include "game/specialized/levels/frame/DishSnapshot.h"
#include "game/specialized/levels/frame/Settling.h"

namespace zest {
namespace {

using namespace food;

enum class Layout { Burger = 1, PanDish };

// How far these lie above what they rest on.
constexpr double kSauceRise = 1;
constexpr double kTopBunRise = 8;
constexpr double kSaucedTopBunRise = 17;

}  // namespace

int baseFrame(ItemCode code) {
    return (kBuns.contains(code) ? kBuns : kPanItems).numberOf(code);
}

Slots toppingSlots(const Clip& holder) {
    return {holder, "mc_", static_cast<int>(kToppings.size()), 1};
}

FoodPlate::FoodPlate(levelStationAs& level, Clip& plate)
    : _level(level),
      _plate(plate),
      _bottom(plate["mcJos"]),
      _patty(plate["mc_0"]),
      _topBun(plate["mcSus"]),
      _toppings(toppingSlots(plate)),
      _sauces(plate, "mcS_", kSauces.size()),
      _all(Slots(plate, {"mcJos", "mc_0"}) + _toppings + _sauces) {}

// Buns and pan dishes share the frames of one clip, so this holds only while the dishes put here
// have numbers in `kPanItems` above `kBuns.size()`.
FoodPlate::Base FoodPlate::base() const {
    if (!_bottom.visible()) return Base::None;
    return _bottom.frame() <= kBuns.size() ? Base::Bun : Base::PanDish;
}

ItemCodes FoodPlate::codes() const {
    ItemCodes codes;
    if (base() != Base::None) {
        codes.push_back((base() == Base::Bun ? kBuns : kPanItems).codeOf(_bottom.frame()));
    }
    if (_patty.visible()) codes.push_back(_patty.frame());
    return codes + _toppings.codes() + _sauces.codesByNumber(kSauces);
}

// Without a pan dish a cooked patty is required, so a bun with toppings alone does not count as
// cooked.
bool FoodPlate::cooked() const {
    const auto isCooked = [](const Clip& slot) { return slot["mc"].frame() == lookOf(Doneness::Gatit); };
    if (base() != Base::PanDish) return _patty.visible() && isCooked(_patty);
    return isCooked(_bottom) && (!_patty.visible() || isCooked(_patty));
}

// The places end with the top bun, which has no value here. `levelFoodAs::collectDish` then adds
// the drink to the values, so the last entries of the two lists stand for different things.
void FoodPlate::record() const {
    VarClass& vars = _level.vars();
    vars._arrValueElem.clear();
    for (const Clip* slot : _all) vars._arrValueElem.push_back(slot->visible() ? slot->frame() : 0);
    recordPlaces(vars, _all + Slots(_plate, {"mcSus"}));
}

void FoodPlate::punePaine(ItemCode bun) {
    fillSlot(_bottom, baseFrame(bun));
    fillSlot(_topBun, baseFrame(bun));
    settle(_topBun);
}

void FoodPlate::puneCarne(ItemCode panDish, Doneness doneness) {
    fillSlot(_bottom, baseFrame(panDish));
    _bottom["mc"].showFrame(lookOf(doneness));
    settle(_bottom);
}

void FoodPlate::putPatty(ItemCode patty, Doneness doneness) {
    fillSlot(_patty, patty);
    _patty["mc"].showFrame(lookOf(doneness));
    settle(_patty);
}

void FoodPlate::addTopping(ItemCode topping) {
    settle(_toppings.fillNext(topping));
}

void FoodPlate::addSauce(ItemCode sauce) {
    settle(_sauces.fillNext(kSauces.numberOf(sauce)));
}

void FoodPlate::clear() {
    _all.clear();
    _topBun.setVisible(false);
    restack();
}

void FoodPlate::settle(Clip& added) {
    restack();
    dropIntoPlace(_level, added);
}

void FoodPlate::restack() {
    // An empty plate counts as a burger too, which is how `clear` gets back to that layout.
    const bool burger = base() != Base::PanDish;
    _plate.showFrame(burger ? Layout::Burger : Layout::PanDish);

    double top = _bottom.y();
    if (burger && _patty.visible()) top = _patty.y();
    // Toppings fill from the first place on and are cleared together, so the last filled one is at
    // the count less one.
    if (burger && _toppings.filledCount() > 0) top = _toppings[_toppings.filledCount() - 1].y();

    for (Clip* sauce : _sauces) {
        sauce->setY(top - kSauceRise);
        (*sauce)["mc"].showFrame(base() == Base::Bun ? _bottom.frame() : 1);
    }
    // With the topmost part at 40, the top bun lies at 32, or at 23 when there is a sauce, which
    // itself lies at 39.
    _topBun.setY(top - (_sauces.filledCount() > 0 ? kSaucedTopBunRise : kTopBunRise));
}

}  // namespace zest
