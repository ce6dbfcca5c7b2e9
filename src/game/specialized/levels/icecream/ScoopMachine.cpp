/*
 * Moves a cup between holders and pours scoops into it. `_paharNr` says which holder is in use and
 * `_scoops` what has been poured; since the scoops are kept apart from the clips, `stand` can
 * redraw them in another holder. `startDozator` sets `_bolAnim` for the length of a pour, which
 * bars further pours and picking the cup up, and a scoop joins `_scoops` only when its pour ends.
 * The rules in `downPahar` settle where the cup goes: another holder, the serving spot or the bin.
 */
#include "game/specialized/levels/icecream/ScoopMachine.h"

#include "game/reusables/ui/Animations.h"
#include "game/reusables/ui/Sounds.h"
#include "game/rules/orders/IcecreamOrder.h"

namespace zest {
namespace {

using namespace icecream;

constexpr int kHolders = kScoops.size();
constexpr double kEmptyMaskY = 67;
constexpr double kFullMaskY = 15;
constexpr Duration kPourTime = 1s;

}  // namespace

ScoopMachine::ScoopMachine(levelStationAs& level, Action onServe)
    : Owner(&level.machineTime()),
      _level(level),
      _onServe(std::move(onServe)),
      _buttons(level.scene()["mcDozator"], "bt_", kHolders),
      _streams(level.scene()["mcDozator"], "mc_", kHolders),
      _spots(level.scene(), "mcLoc_", kHolders),
      _cups(level.scene(), "mcPahar_", kHolders),
      _mcLocBlat(level.scene()["mcLocBlat"]) {
    for (int holder = 0; holder < kHolders; ++holder) {
        const Condition mayPour = [this, holder] {
            return _paharNr == holder && !_bolAnim && std::ssize(_scoops) < kMostScoops;
        };
        level.wireWhile(mayPour, _buttons[holder], [this, holder] { startDozator(holder); });
        const Condition idle = [this] { return !_bolAnim; };
        level.wireWhile(idle, _cups[holder], [this] { downPahar(); });
    }
}

DropRules ScoopMachine::dropRules(ItemCode kind) {
    // A standing cup leaves a new one nowhere to go, which keeps the machine to one cup.
    return cup() ? DropRules{} : holderRules(kind);
}

// Call it only while a cup is in a holder: `resetPahar` dereferences `cup()`.
void ScoopMachine::empty() {
    resetPahar();
    _scoops.clear();
}

TutorialSteps ScoopMachine::tutorialSteps(ItemCode kind, const ItemCodes& scoops) const {
    TutorialSteps steps;
    const Clip* carried = &_level.shelf()[kind];
    for (const ItemCode scoop : scoops) {
        const int holder = kScoops.indexOf(scoop);
        steps.push_back(TutorialStep::drag(*carried, _spots[holder]));
        steps.push_back(TutorialStep::press(_buttons[holder]));
        steps.push_back(TutorialStep::waitFor([this] { return !_bolAnim; }));
        // After the first pour the cup is dragged from its holder, not from the shelf. Two equal
        // flavours in a row would ask for a drop on the cup's own holder, for which `holderRules`
        // has no rule.
        carried = &_cups[holder];
    }
    steps.push_back(TutorialStep::drag(*carried, _mcLocBlat));
    return steps;
}

DropRules ScoopMachine::holderRules(ItemCode kind) {
    DropRules rules;
    for (int holder = 0; holder < kHolders; ++holder) {
        if (_paharNr != holder) {
            rules.push_back({_spots[holder], [this, holder, kind] { stand(holder, kind); }});
        }
    }
    return rules;
}

void ScoopMachine::stand(int holder, ItemCode kind) {
    // Must come before `_paharNr` changes, as it clears the clip in the old holder.
    if (cup()) resetPahar();
    _paharNr = holder;
    _level.shelf().setAway(kind, true);
    fillSlot(*cup(), kind);
    for (int place = 0; place < std::ssize(_scoops); ++place) {
        showScoop(place, _scoops[place]).setY(kFullMaskY);
    }
}

void ScoopMachine::resetPahar() {
    // Masks go back to their empty height, so that the next scoop in this place is uncovered from
    // the start.
    for (Clip* place : Slots(*cup(), "mcCrema_", kMostScoops)) {
        place->setVisible(false);
        (*place)["mcMask"].setY(kEmptyMaskY);
    }
    cup()->setVisible(false);
    _paharNr.reset();
}

void ScoopMachine::downPahar() {
    const ItemCode kind = cup()->frame();
    DropRules rules = holderRules(kind);
    rules.push_back({_mcLocBlat, _onServe});
    rules.push_back(_level.binRule([this, kind] {
        _level.shelf().setAway(kind, false);
        empty();
    }));
    _level.carry(*cup(), std::move(rules));
}

void ScoopMachine::startDozator(int holder) {
    const ItemCode scoop = kScoops.first + holder;
    const Action gataTweenCupa = [this, scoop] {  // the scoop is done
        closeDispenser();
        _scoops.push_back(scoop);
    };
    _bolAnim = true;
    _hum = playSound(sound::kDispenser);
    showPlaying(_streams[holder], true);
    // The place is the number of finished scoops: with two in the cup, the third goes into place
    // 2, counted from 0.
    tween(showScoop(static_cast<int>(_scoops.size()), scoop), {.y = kFullMaskY}, kPourTime,
          {.onEnd = gataTweenCupa});
}

void ScoopMachine::closeDispenser() {
    _bolAnim = false;
    _hum.cancel();
    for (Clip* stream : _streams) showPlaying(*stream, false);
}

Clip& ScoopMachine::showScoop(int place, ItemCode scoop) const {
    Clip& slot = cup()->child("mcCrema_", place);
    fillSlot(slot, kScoops.numberOf(scoop));
    return slot["mcMask"];
}

}  // namespace zest
