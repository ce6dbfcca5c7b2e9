/*
 * Turns the map into a picker for one kind of slot. `start` shows a hint, fades the stations,
 * glides to a slot if none is near the centre, and sets each slot blinking. A tap ends the
 * blinking and passes the slot to the caller, but the stations stay faded until `finish`, which
 * uses the slot list to tell whether picking was started.
 */
#include "game/specialized/lobby/shop/SlotPicker.h"

#include <algorithm>
#include <cmath>

#include "game/specialized/lobby/RestaurantGame.h"

namespace zest {
namespace {

constexpr Duration kHalfBlink = 0.3s;
constexpr double kFadedAlpha = 0.2;
constexpr double kTremor = 20;                // how far a finger may slip in a tap
constexpr double kClearOfTheControls = 0.35;  // of the stage's size, from its centre

// The values are frame numbers of the hint clip.
enum class Hint { TapOrDrag = 1, TapOnly };

}  // namespace

void SlotPicker::start(DecorationKind kind, std::function<void(Clip&, int)> onPicked) {
    _slots = lobby().scene().slots(kind);
    _hint = lobby().add("placementHint");
    _hint->showFrame(lobby().input().allows(Control::MapDrag) ? Hint::TapOrDrag : Hint::TapOnly);
    _hint->setTakesInput(false);
    fadeStations(true);
    bringASlotIntoView();
    for (int index = 0; index < std::ssize(_slots); ++index) {
        Clip& slot = *_slots[index];
        slot.setAlpha(1);
        blink(slot, 0);
        on(slot, kPress, [this](Event& press) { _pressedAt = press.position; });
        on(slot, kClick, [this, &slot, index, onPicked](Event& click) {
            if (!isTap(click)) return;
            stopBlinking();
            // Follows `stopBlinking`, which shows every slot by its frame again, so that the
            // picked one ends up opaque.
            slot.setAlpha(1);
            onPicked(slot, index);
        });
    }
}

void SlotPicker::finish() {
    if (_slots.empty()) return;
    stopBlinking();
    fadeStations(false);
    _slots.clear();
}

// The slot travels with the finger, so a drag of the map ends in a click too.
bool SlotPicker::isTap(const Event& click) const {
    const Point moved = click.position - _pressedAt;
    // A slip of 12 by 16 measures exactly 20 and still counts as a tap.
    return std::hypot(moved.x, moved.y) <= kTremor;
}

// With nothing blinking in sight, the lobby would seem to have frozen.
void SlotPicker::bringASlotIntoView() {
    // The larger share decides: 0.2 of the width and 0.4 of the height give 0.4, which is over the
    // limit of 0.35.
    const auto offCentre = [](const Clip* slot) {
        const Point offset = slot->stageBounds().centre() - kStage.centre();
        return std::max(std::abs(offset.x) / kStage.width, std::abs(offset.y) / kStage.height);
    };
    // Needs at least one slot, since `std::ranges::min` has no result for an empty range.
    const Clip* nearest = std::ranges::min(_slots, {}, offCentre);
    if (offCentre(nearest) > kClearOfTheControls) lobby().mapDrag().glide(*nearest, kStage.centre());
}

// Each fade starts its opposite when it ends, so a full blink takes 0.6 s and repeats until
// `cancelAll`.
void SlotPicker::blink(Clip& slot, double alpha) {
    tween(slot, {.alpha = alpha}, kHalfBlink, {.onEnd = [this, &slot, alpha] { blink(slot, 1 - alpha); }});
}

void SlotPicker::stopBlinking() {
    cancelAll();
    if (_hint) _hint->remove();
    for (Clip* slot : _slots) Scene::showSlot(*slot, slot->frame());
}

void SlotPicker::fadeStations(bool faded) {
    for (const Station station : lobby().scene().stations()) {
        Clip& stall = lobby().scene().station(station);
        stall.setAlpha(faded ? kFadedAlpha : 1);
        stall.setTakesInput(!faded);
    }
}

}  // namespace zest
