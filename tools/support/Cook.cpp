/*
 * Plays a station level through the Driver's pointer, keys and waits. Clips are looked up from
 * scene() at each call, so no clip is kept from one action to the next. Larger actions are built
 * on smaller ones: put() and pourDrink() unlock first, and followArrow() repeats followArrowOnce()
 * until the dish is served.
 */
#include "support/Cook.h"

#include <stdexcept>

#include "game/specialized/levels/levelStationAs.h"

namespace zest {

Clip& Cook::scene() const {
    // The cast throws std::bad_cast if the level is of another kind.
    return dynamic_cast<levelStationAs&>(*player.vars().bbLevel).scene();
}

// Leaves the pointer down, so the caller has to let go.
void Cook::hold(const Clip& thing, std::string_view over) {
    player.down(player.reach(thing));
    player.glide((*this)[over].stageBounds().centre());
}

void Cook::pauseInMidCarry(const Clip& thing, std::string_view over) {
    hold(thing, over);
    player.back();
    player.up();
    answer("popMenuLobby", false);
}

void Cook::unlock(ItemCode code) {
    if (!item(code)["mcLacat"].visible()) return;
    player.tap(item(code));
    const std::string offer = player.shown("popVideo") ? "popVideo" : "popUpBuy";
    player.tap(offer + (offer == "popVideo" ? ".btYes" : ".bt_0"));
    player.untilGone(offer);
}

void Cook::put(ItemCode code, std::string_view target) {
    unlock(code);
    player.drag(item(code), (*this)[target]);
    player.waitFor([this] { return !kStage.overlaps((*this)["mcDrag"].stageBounds()); }, "the pour's end");
}

void Cook::put(const ItemCodes& codes, std::string_view target) {
    for (const ItemCode code : codes) put(code, target);
}

void Cook::cookTo(Doneness doneness) {
    // The test is for equality, so a later band does not count as reached.
    player.waitFor([&] { return donenessAt(barX(), Doneness::Fresh) == doneness; }, "the doneness", 11s);
}

void Cook::pourDrink(ItemCode drink) {
    unlock(drink);
    player.tap(item(drink));
    player.wait(3s);
    player.drag(item(drink), (*this)["mcPahar"]);
}

void Cook::answer(std::string_view popup, bool yes) {
    player.tap(std::string(popup) + (yes ? ".btYes" : ".btCancel"));
}

void Cook::followArrow() {
    // The limit turns a tutorial that gets stuck into an error. A dish served by the twentieth
    // step still counts.
    constexpr int kMostSteps = 20;
    for (int step = 0; step < kMostSteps && !served(); ++step) followArrowOnce();
    if (!served()) throw std::runtime_error("the tutorial does not end");
}

void Cook::followArrowOnce() {
    const Clip& arrow = (*this)["mcSageata"];
    player.waitFor([&] { return arrow.visible(); }, "the tutorial arrow");
    player.down(whereArrowPoints());
    // The press may move the arrow on to a second place, so its target is read again. If the arrow
    // has gone, the step is a plain tap.
    if (arrow.visible()) player.glide(whereArrowPoints());
    player.up();
}

void Cook::serve() {
    if (!served()) tap("btDone");
    player.until("popEndDay.bt_exit", 20s);
}

Point Cook::whereArrowPoints() const {
    const Clip& arrow = (*this)["mcSageata"];
    const Rect bounds = arrow.stageBounds();
    // The union is as big as the stage exactly when no part of the arrow sticks out.
    const Rect both = kStage.united(bounds);
    if (both.width + both.height > kStage.width + kStage.height) {
        throw std::runtime_error("the arrow leaves the stage");
    }
    if (arrow.overlaps((*this)["mcOrder"])) throw std::runtime_error("the arrow covers the ticket");
    // The offset is in the arrow's own coordinates, so it turns and scales with the arrow.
    return arrow.stageTransform().apply(Point{0, 14});
}

}  // namespace zest
