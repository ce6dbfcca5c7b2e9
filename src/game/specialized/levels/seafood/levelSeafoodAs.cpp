/*
 * Assembles a platter from a fried main, a garnish, extras and sauces. Mains go through `_pan` and
 * reach the platter in `puneCarne`; the rest are dropped on it directly, sauces after a pour.
 * `_slots` holds what lies on the platter, and `collectDish` reads the dish from there.
 */
#include "game/specialized/levels/seafood/levelSeafoodAs.h"

#include "game/rules/orders/SeafoodOrder.h"
#include "game/specialized/levels/frame/DishSnapshot.h"
#include "game/specialized/levels/frame/Settling.h"

namespace zest {
namespace {

using namespace seafood;

/// Each of these has a slot of its own, after the one for the main and the one for the garnish.
constexpr ItemGroup kTrimmings{kExtras.first, kSauces.last};
// Slots 0 and 1 are the main and the garnish. Trimmings start at 2, so the third one goes to 2 + 2
// = 4.
enum Slot { MainSlot, GarnishSlot, FirstTrimmingSlot };

constexpr int kTicketSlots = 6;

}  // namespace

levelSeafoodAs::levelSeafoodAs(VarClass& vars)
    : levelStationAs(vars, Station::Seafood, seafood::drawOrder),
      _mcReteta(scene()["mcReteta"]),
      _slots(_mcReteta, "mc_", FirstTrimmingSlot + kTrimmings.size()),
      _pan(*this, kMains, _mcReteta,
           [this] { replaceIf(_slots[MainSlot].visible(), [this] { puneCarne(); }); }) {
    wireToBin(_mcReteta, [this] { resetFarfurie(); });
}

void levelSeafoodAs::showOrder(Clip& ticket) {
    Slots(ticket, "mc_", kTicketSlots).fill(ItemGroup{kMains.first, kExtras.last}.within(order()));
    showSauces(ticket, order(), kSauces);
    ticket.showFrame(kExtras.within(order()).size());
}

DropRules levelSeafoodAs::dropRules(ItemCode code) {
    if (kMains.contains(code)) return {_pan.dropRule(code)};
    return {{_mcReteta, [this, code] { dropOnPlatter(code); }}};
}

bool levelSeafoodAs::leavesShelf(ItemCode code) const {
    return kSauces.contains(code);
}

TutorialSteps levelSeafoodAs::tutorialSteps() {
    // The order must not be empty and must begin with its main, because the first code is sent
    // through the pan and the others straight to the platter.
    return _pan.tutorialSteps(order().front()) + dragEach({order().begin() + 1, order().end()}, _mcReteta);
}

void levelSeafoodAs::stopStation() {
    _pan.stop();
    _mcReteta.setVisible(false);
}

levelStationAs::ServedDish levelSeafoodAs::collectDish() {
    recordSlots(vars(), _slots);
    const Clip& main = _slots[MainSlot];
    // Read from the platter, not from the pan, which has been emptied by then and may be frying
    // something else. A missing main counts as not cooked.
    return {.codes = _slots.codes(),
            .cooked = main.visible() && main["mc"].frame() == lookOf(Doneness::Gatit)};
}

void levelSeafoodAs::dropOnPlatter(ItemCode code) {
    if (kGarnishes.contains(code)) {
        // Done can appear before the question is answered: if the player declines, the earlier
        // garnish is still on the platter.
        showDone(true);
        replaceIf(_slots[GarnishSlot].visible(), [this, code] { place(GarnishSlot, code); });
    } else if (kSauces.contains(code)) {
        pour(code, [this, code] { addTrimming(code); });
    } else {
        addTrimming(code);
    }
}

void levelSeafoodAs::addTrimming(ItemCode code) {
    place(FirstTrimmingSlot + kTrimmings.indexOf(code), code);
    // An extra stays available in the tutorial, but a sauce is used up there too.
    if (kSauces.contains(code) || !inTutorial()) shelf().setUsed(code, true);
}

void levelSeafoodAs::place(int slot, ItemCode code) {
    fillSlot(_slots[slot], code);
    dropIntoPlace(*this, _slots[slot]);
}

void levelSeafoodAs::puneCarne() {
    // The food and its doneness must be copied before `empty`, which resets the frame that
    // `food()` reads.
    place(MainSlot, _pan.food());
    _slots[MainSlot]["mc"].showFrame(lookOf(_pan.doneness()));
    _pan.empty();
}

void levelSeafoodAs::resetFarfurie() {
    _slots.clear();
    showDone(false);
    // Mains are left out because the pan marks and frees them itself, and a garnish is never
    // marked used. Food in the pan is not touched.
    shelf().setUsed(kTrimmings, false);
}

}  // namespace zest
