/*
 * Fills cups under their taps and moves full ones to the tray. A press on a cup leads to
 * `startDozator`, which fills an empty cup or starts carrying a full one, and a drop ends in
 * `punePaharSuc`. No separate record of the drinks is kept: the cup's frame says whether it is
 * full, and the glass's alpha and frame say what is on the tray.
 */
#include "game/specialized/levels/machines/Dispensers.h"

#include "game/reusables/ui/Sounds.h"

namespace zest {
namespace {

enum class TapFrame { Closed = 1, Pouring };
/// A cup that goes back to empty gets a new mask, which starts at the bottom.
enum class CupFrame { Empty = 1, Full = 5 };

constexpr double kFullY = 30;
constexpr Duration kFillTime = 3s;

}  // namespace

Dispensers::Dispensers(levelStationAs& level, ItemGroup drinks)
    : Owner(&level.machineTime()), _level(level), _drinks(drinks), _glass(level.scene()["mcPahar"]) {
    for (const ItemCode drink : drinks.codes()) level.wireItem(drink, [this, drink] { startDozator(drink); });
}

std::optional<ItemCode> Dispensers::served() const {
    if (_glass.alpha() == 0) return std::nullopt;
    return _drinks.codeOf(_glass.frame());
}

void Dispensers::stop() {
    // The fill belongs to `machineTime` and ends with the level, so its `onEnd` cannot be relied
    // on to close the tap.
    closeTap();
    _glass.setVisible(false);
}

TutorialSteps Dispensers::tutorialSteps(ItemCode drink) const {
    const Clip& cup = _level.shelf()[drink];
    return {TutorialStep::press(cup), TutorialStep::waitFor([this, drink] { return isFull(drink); }),
            TutorialStep::drag(cup, _glass).orOnto(_level.scene()["mcClient"])};
}

void Dispensers::startDozator(ItemCode drink) {
    // One open tap blocks presses on all the cups, full ones included, so `_openTap` and `_gurgle`
    // serve one fill at a time.
    if (_openTap) return;
    if (!isFull(drink)) return fill(drink);

    const Action serve = [this, drink] { dropPahar(drink); };
    DropRules rules{{_glass, serve}};
    // Matches the tutorial step, which also accepts a drop onto the customer.
    if (_level.inTutorial()) rules.push_back({_level.scene()["mcClient"], serve});
    _level.carry(_level.shelf()[drink], std::move(rules));
}

void Dispensers::fill(ItemCode drink) {
    _openTap = &_level.scene().child("mcDozator_", _drinks.indexOf(drink));
    _openTap->showFrame(TapFrame::Pouring);
    _gurgle = playSound(sound::kDispenser);
    const Action gataPahar = [this, drink] {  // the cup is full
        closeTap();
        contents(drink).showFrame(CupFrame::Full);
    };
    tween(contents(drink)["mcMask"], {.y = kFullY}, kFillTime, {.onEnd = gataPahar});
}

void Dispensers::closeTap() {
    // The exchange clears `_openTap` as it reads it, so closing with no tap open does nothing
    // here.
    if (Clip* tap = std::exchange(_openTap, nullptr)) tap->showFrame(TapFrame::Closed);
    _gurgle.cancel();
}

void Dispensers::dropPahar(ItemCode drink) {
    _level.replaceIf(served().has_value(), [this, drink] { punePaharSuc(drink); });
}

void Dispensers::punePaharSuc(ItemCode drink) {
    _glass.showFrame(_drinks.numberOf(drink));
    _glass.setAlpha(1);
    // The cup is emptied only once its drink is on the tray. If the player declines to replace the
    // old drink, the cup stays full.
    contents(drink).showFrame(CupFrame::Empty);
}

bool Dispensers::isFull(ItemCode drink) const {
    return contents(drink).frame() == static_cast<int>(CupFrame::Full);
}

}  // namespace zest
