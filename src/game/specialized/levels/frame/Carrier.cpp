/*
 * Moves a clip with the pointer from `carry` until the stage reports a release, then looks for a
 * matching rule, returns the clip and runs the rule's action, in that order.
 */
#include "game/specialized/levels/frame/Carrier.h"

#include "engine/Runtime.h"

namespace zest {

const Clip& hitArea(const Clip& clip) {
    const Clip* area = clip.find("mcHit");
    return area ? *area : clip;
}

Carrier::Carrier(Owner* parent, std::function<bool(const Clip&)> admits, std::function<void(bool)> onDrop)
    : Owner(parent), _admits(std::move(admits)), _onDrop(std::move(onDrop)) {}

void Carrier::carry(Clip& thing, DropRules rules, Action onReturn) {
    // The depth has to be noted before `raise` changes it.
    _carry = Carry{&thing, thing.position(), thing.depth(), std::move(rules), std::move(onReturn)};
    thing.raise();
    runtime().pointer().carry(thing);
    on(runtime().stage(), kRelease, [this] { dropElement(); });
}

void Carrier::putBack() {
    if (!_carry) return;
    // `_carry` is emptied first, so `onReturn` already finds the carry over.
    const Carry ended = *std::exchange(_carry, std::nullopt);
    off(runtime().stage(), kRelease);
    runtime().pointer().drop(*ended.thing);
    ended.thing->setPosition(ended.home);
    ended.thing->setDepth(ended.depth);
    if (ended.onReturn) ended.onReturn();
}

void Carrier::dropElement() {
    // Chosen before `putBack`, which moves the clip away from the target and discards the rules.
    const Action land = landingHere();
    putBack();
    if (land) land();
    _onDrop(land != nullptr);
}

// Needs a carry in progress. A matching rule without a `land` action counts as a miss.
Action Carrier::landingHere() const {
    const Clip& carried = hitArea(*_carry->thing);
    for (const DropRule& rule : _carry->rules) {
        if (_admits(rule.onto) && carried.overlaps(hitArea(rule.onto)) && (!rule.when || rule.when())) {
            return rule.land;
        }
    }
    return {};
}

}  // namespace zest
