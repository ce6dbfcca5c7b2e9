/*
 * Turns raw moves, presses and releases into clip events, and moves the clip that follows the
 * pointer. A press or release first runs as a move, so position, follower and hover are up to date
 * before its own event goes out. Targets come from a hit test walked up through the parents, with
 * the stage as the last resort. The clips hovered and pressed are remembered between calls, which
 * is how out, click and release outside are told.
 */
#include "engine/display/Pointer.h"

namespace zest {
namespace {

bool isTarget(const Clip& clip) {
    if (std::holds_alternative<Label>(clip.content())) return false;
    return !clip.name().empty() || !clip.isPlaced();
}

/// The button around what was hit, unless it is dimmed to show that it is off.
Clip* buttonAround(Clip* hit) {
    constexpr double kDimmed = 0.75;
    Clip* button = nullptr;
    for (Clip* clip = hit; clip; clip = clip->parent()) {
        // The walk goes on past the button it found, since a dimmed clip anywhere above switches
        // the button off too.
        if (clip->alpha() < kDimmed) return nullptr;
        if (!button && clip->isButton()) button = clip;
    }
    return button;
}

}  // namespace

void Pointer::move(Point position, Duration time) {
    const bool moved = position != std::exchange(_position, position);
    _time = time;
    // The follower moves first, so the hit tests below see it in its new place.
    follow();
    hover(&targetAt(position));
    if (moved) send(kMove, targetAt(position));
}

void Pointer::press(Point position, Duration time) {
    // A second press without a release ends the first one here, so each press is closed before
    // another begins.
    if (_down) release(position, time);
    move(position, time);
    _down = true;
    Clip* button = buttonAround(pickAt(position));
    _pressedButton = button ? Ref<Clip>{*button} : Ref<Clip>{};
    _pressed = targetAt(position);
    send(kPress, *_pressed);
}

void Pointer::release(Point position, Duration time) {
    move(position, time);
    if (!std::exchange(_down, false)) return;
    _pressedButton = {};
    const Ref<Clip> pressed = std::exchange(_pressed, {});
    Clip& target = targetAt(position);
    send(kRelease, target);
    // Either event goes to the clip that was pressed, wherever the pointer is now; a click needs
    // the same target at both ends.
    if (pressed) send(pressed.get() == &target ? kClick : kReleaseOutside, *pressed);
}

void Pointer::turnWheel(double notches) {
    targetAt(_position).dispatch({.name = kWheel, .position = _position, .time = _time, .notches = notches});
}

void Pointer::leave() {
    hover(nullptr);
}

Clip& Pointer::targetAt(Point position) const {
    Clip* clip = pickAt(position);
    while (clip && !isTarget(*clip)) clip = clip->parent();
    return clip ? *clip : _stage;
}

const Clip* Pointer::hoveredButton() const {
    return buttonAround(pickAt(_position));
}

void Pointer::carry(Clip& clip) {
    _follower = {.clip = clip};
    follow();
}

void Pointer::drag(Clip& clip, const Rect& limits) {
    // The offset keeps the grip: a clip at x 100 held at 130 gets -30, so a pointer at 150 puts it
    // at 120, if the limits allow.
    _follower = {.clip = clip, .offset = clip.position() - positionInParentOf(clip), .limits = limits};
}

void Pointer::drop(const Clip& clip) {
    if (_follower.clip.get() == &clip) _follower = {};
}

Clip* Pointer::pickAt(Point position) const {
    return kStage.contains(position) ? _stage.pick(position) : nullptr;
}

Point Pointer::positionInParentOf(const Clip& clip) const {
    return clip.parent() ? clip.parent()->stageTransform().undo(_position) : _position;
}

void Pointer::follow() {
    Clip* clip = _follower.clip.get();
    if (!clip) return;
    const Point position = positionInParentOf(*clip) + _follower.offset;
    clip->setPosition(_follower.limits ? _follower.limits->clamp(position) : position);
}

void Pointer::hover(Clip* target) {
    Clip* left = _hovered.get();
    if (left == target) return;
    _hovered = target ? Ref<Clip>{*target} : Ref<Clip>{};
    if (left) send(kOut, *left);
    if (_hovered) send(kOver, *_hovered);
}

void Pointer::send(std::string_view name, Clip& target) {
    target.dispatch({.name = name, .position = _position, .time = _time});
}

}  // namespace zest
