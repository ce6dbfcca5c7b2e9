/*
 * Shows the order beside the served dish and stamps both, one ordered item at a time. The
 * comparison is made once, in the constructor; markOrdered() then calls itself again after each
 * sound until markUnwanted() finishes and closes the popup. `_gresit` is complete only when
 * `kClosePop` goes out.
 */
#include "game/reusables/verifyClass.h"

#include "game/reusables/shop/ItemPictures.h"
#include "game/reusables/ui/Animations.h"
#include "game/reusables/ui/Outcomes.h"
#include "game/reusables/ui/Sounds.h"

namespace zest {
namespace {

constexpr std::string_view kOrderSlot = "mcR_";
constexpr std::string_view kDishSlot = "mcP_";
constexpr Duration kTimeToRead = 1500ms;
constexpr Duration kStampTime = 250ms;
constexpr double kRaisedStampScale = 1.9;

// The values of both enums are frame numbers, so their order must follow the clips' frames.
enum class Backing { Tray = 1, PizzaBox };
enum class Mark { Tick = 1, Cross };

void stamp(Clip& slot, Mark mark) {
    Clip& sign = slot["mcSemn"];
    sign.showFrame(mark);
    sign.setAlpha(1);
    sign.setScale(kRaisedStampScale);
    sign.tween(sign, {.scaleX = 1, .scaleY = 1}, kStampTime, {.ease = Ease::Back});
}

}  // namespace

verifyClass::verifyClass(VarClass& vars)
    : Component(vars),
      _popup(fadeIn(add("popFinish"))),
      _check(checkOrder(vars._arrReteta, vars._arrElemPuse)) {
    const Station station = kStations.at(vars._statie);
    _popup.showFrame(station == Station::Pizza ? Backing::PizzaBox : Backing::Tray);
    showItems(_popup, kOrderSlot, station, vars._arrReteta);
    showItems(_popup, kDishSlot, station, vars._arrElemPuse);
    vars._gresit = 0;
    markOrdered(0);
}

void verifyClass::markOrdered(int index) {
    // An empty order comes here at once, and only unwanted items are marked.
    if (index == std::ssize(_check.found)) return markUnwanted();

    const std::optional<int> place = _check.found[index];
    stamp(_popup.child(kOrderSlot, index), place ? Mark::Tick : Mark::Cross);
    if (!place) ++vars()._gresit;
    // A match beyond the shown dish items has no slot to stamp, but still gets its tick in the
    // order.
    if (place && *place < kShownDishItems) stamp(_popup.child(kDishSlot, *place), Mark::Tick);
    playSound(place ? sound::kRight : sound::kWrong, [this, index] { markOrdered(index + 1); });
}

void verifyClass::markUnwanted() {
    for (const int place : _check.unwanted) stamp(_popup.child(kDishSlot, place), Mark::Cross);
    vars()._gresit += static_cast<int>(_check.unwanted.size());
    after(kTimeToRead, [this] { dispatch(kClosePop); });
}

}  // namespace zest
