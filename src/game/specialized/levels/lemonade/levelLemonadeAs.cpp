/*
 * Takes a lemonade through three places, each with its own state: the board has the cut halves in
 * `_halves`, `_juicer` holds cup and fruit, and `_mcReteta` is the served cup, present while it is
 * visible. Drop rules carry their conditions, so the cup may be placed before or after the fruit
 * is cut. `serveCup` passes the juicer's result to the counter and frees the juicer. The kind of
 * juice is kept in the frame of `mcCeasca.mc`, from which `collectDish` gets the fruit back.
 */
#include "game/specialized/levels/lemonade/levelLemonadeAs.h"

#include "game/rules/orders/LemonadeOrder.h"
#include "game/specialized/levels/frame/DishSnapshot.h"
#include "game/specialized/levels/frame/Settling.h"

namespace zest {
namespace {

using namespace lemonade;

constexpr int kTicketSlots = 6;
constexpr int kCutStart = 2;
/// The frames of a cup's contents that come before the first juice.
constexpr int kEmptyFrames = 1;
constexpr Duration kSyrupSinks = 700ms;

}  // namespace

levelLemonadeAs::levelLemonadeAs(VarClass& vars)
    : levelStationAs(vars, Station::Lemonade, lemonade::drawOrder),
      _mcLocDozator(scene()["mcLocDozator"]),
      _mcLocMasa(scene()["mcLocMasa"]),
      _mcAnimTaiere(scene()["mcAnimTaiere"]),
      _mcLocBlat(scene()["mcLocBlat"]),
      _mcReteta(scene()["mcReteta"]),
      _halves(scene(), {"mcParte1", "mcParte2"}),
      _extras(_mcReteta, "mc_", kExtras.size()),
      _juicer(*this) {
    for (Clip* half : _halves) wire(*half, [this, half] { downPartiFruct(*half); });
    // The cup can be picked up only once the juice is done, so a cup once placed stays until then.
    const Condition juiced = [this] { return _juicer.done(); };
    wireWhile(juiced, _juicer.cup(), [this] { dragPaharSuc(); });
    wireToBin(_mcReteta, [this] { resetRetetaMasa(); });
}

void levelLemonadeAs::showOrder(Clip& ticket) {
    Slots(ticket, "mc_", kTicketSlots).fill(order());
    ticket.showFrame(kExtras.within(order()).size());
}

DropRules levelLemonadeAs::dropRules(ItemCode code) {
    if (kCups.contains(code)) {
        return {{_mcLocDozator, [this, code] { putCup(code); }, [this] { return !_juicer.hasCup(); }}};
    }
    if (kFruits.contains(code)) {
        return {{_mcLocMasa, [this, code] { cutFruit(code); }, [this] { return boardFree(); }}};
    }
    return {{_mcReteta, [this, code] { addExtra(code); }, [this] { return _mcReteta.visible(); }}};
}

bool levelLemonadeAs::leavesShelf(ItemCode code) const {
    return kCups.contains(code) || code == kSyrup;
}

TutorialSteps levelLemonadeAs::tutorialSteps() {
    // The steps name clips, not codes, so they can be listed before any fruit has been cut.
    const TutorialSteps pressJuice{
        TutorialStep::drag(_halves[0], _juicer.body()).sideways(),
        TutorialStep::drag(_halves[1], _juicer.body()).sideways(),
        TutorialStep::press(_juicer.button()),
        TutorialStep::waitFor([this] { return _juicer.done(); }),
        TutorialStep::drag(_juicer.cup(), _mcLocBlat),
    };
    return dragEach(kCups.within(order()), _mcLocDozator) + dragEach(kFruits.within(order()), _mcLocMasa) +
           pressJuice + dragEach(kExtras.within(order()), _mcReteta);
}

void levelLemonadeAs::stopStation() {
    _mcReteta.setVisible(false);
}

levelStationAs::ServedDish levelLemonadeAs::collectDish() {
    const int cup = _mcReteta["mcCeasca"].frame();
    const int contents = _mcReteta["mcCeasca.mc"].frame();
    vars()._frameCoca = cup;
    recordSlots(vars(), _extras);
    vars()._arrFrameElem.push_back(contents);

    // Frame 1 is the empty cup, so contents at frame 3 give 3 - 1 = 2, the second fruit.
    ItemCodes codes{cup, kFruits.codeOf(contents - kEmptyFrames)};
    for (const ItemCode code : kExtras.codes()) {
        if (_extras[kExtras.indexOf(code)].visible()) codes.push_back(code);
    }
    return {.codes = codes};
}

bool levelLemonadeAs::boardFree() const {
    // With both halves in the juicer and no cup under it, another fruit would have nowhere to go.
    // Once a cup is there the next one may be cut, though `downPartiFruct` holds its halves back
    // until the full cup leaves.
    const bool fruitAwaitsCup = _juicer.hasFruit() && !_juicer.hasCup();
    return _halves.filledCount() == 0 && !fruitAwaitsCup;
}

void levelLemonadeAs::putCup(ItemCode code) {
    _juicer.putCup(code);
    shelf().setAway(code, true);
}

void levelLemonadeAs::cutFruit(ItemCode code) {
    const int kind = kFruits.numberOf(code);
    const Action finalAnimTaiere = [this, kind] {  // the fruit is cut
        _mcAnimTaiere.setVisible(false);
        for (Clip* half : _halves) fillSlot(*half, kind);
    };
    fillSlot(_mcAnimTaiere, kind);
    playAlone(_mcAnimTaiere["mc"], "finalAnim", finalAnimTaiere, kCutStart);
}

void levelLemonadeAs::downPartiFruct(Clip& half) {
    const Action intoJuicer = [this, &half] {
        // The half is counted before it is used up. For the second half the count is then 2 when
        // `useUp` finds the board empty; the other way round, `wasteLoneHalf` would drop the first
        // half and leave a count of 1.
        _juicer.putHalf(half.frame());
        useUp(half);
    };
    carry(half, {{_juicer.body(), intoJuicer, [this] { return !_juicer.hasFruit(); }},
                 binRule([this, &half] { useUp(half); })});
}

void levelLemonadeAs::useUp(Clip& half) {
    half.setVisible(false);
    if (_halves.filledCount() == 0) _juicer.wasteLoneHalf();
}

void levelLemonadeAs::dragPaharSuc() {
    const Action serve = [this] { replaceIf(_mcReteta.visible(), [this] { serveCup(); }); };
    carry(_juicer.cup(), {{_mcLocBlat, serve}});
}

void levelLemonadeAs::serveCup() {
    const ItemCode cup = _juicer.cupCode();
    if (_mcReteta.visible()) {
        resetRetetaMasa();
        // `resetRetetaMasa` gives back all cups, including the one now being served, which has to
        // go away again.
        shelf().setAway(cup, true);
    }
    _mcReteta["mcCeasca"].showFrame(cup);
    _mcReteta["mcCeasca.mc"].showFrame(_juicer.fruitKind() + kEmptyFrames);
    // Sets only the frame, to suit the cup; an extra shows once `addExtra` makes it visible.
    for (Clip* extra : _extras) extra->showFrame(cup);
    _mcReteta.setVisible(true);
    _juicer.takeCup();
    showDone(true);
}

void levelLemonadeAs::addExtra(ItemCode code) {
    Clip& slot = _extras[kExtras.indexOf(code)];
    slot.setVisible(true);
    shelf().setUsed(code, true);
    if (code != kSyrup) return dropIntoPlace(*this, slot);

    pour(code);
    slot.setAlpha(0);
    tween(slot, {.alpha = 1}, kSyrupSinks, {.ease = Ease::In});
}

void levelLemonadeAs::resetRetetaMasa() {
    _mcReteta.setVisible(false);
    _extras.clear();
    shelf().setUsed(kExtras, false);
    shelf().setAway(kCups, false);
    showDone(false);
}

}  // namespace zest
