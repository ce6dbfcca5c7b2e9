/*
 * Turns a downward drag into lever frames: grab starts following the pointer, follow counts the
 * notches, and springBack runs the lever up again.
 */
#include "game/reusables/minigames/slot/SlotLever.h"

#include "game/reusables/ui/Component.h"
#include "game/reusables/ui/Sounds.h"

namespace zest {
namespace {

constexpr int kUp = 1;
constexpr int kPulled = 9;
constexpr double kShortestNotch = 5;

}  // namespace

SlotLever::SlotLever(Owner* parent, Clip& lever, Action onPulled, Action onRest)
    : Owner(parent), _lever(lever), _onPulled(std::move(onPulled)), _onRest(std::move(onRest)) {}

void SlotLever::grab() {
    _notchY = runtime().pointer().position().y;
    everyStep([this] { follow(); });
    on(runtime().stage(), kRelease, [this] { springBack(); });
}

void SlotLever::follow() {
    const double y = runtime().pointer().position().y;
    // The distance counts from the last notch, so a slow drag adds up. From frame 1 to 9 takes
    // eight notches, each longer than 5.
    if (y - _notchY <= kShortestNotch) return;
    playEffect(*this, sound::kLever);
    _notchY = y;
    _lever.showFrame(_lever.frame() + 1);
    if (_lever.frame() < kPulled) return;
    springBack();
    _onPulled();
}

void SlotLever::springBack() {
    // Ends both the following and the wait for a release, so that letting go after a full pull
    // cannot start a second return.
    cancelAll();
    every(10ms, [this] {
        _lever.showFrame(_lever.frame() - 1);
        if (_lever.frame() > kUp) return;
        cancelAll();
        _onRest();
    });
}

}  // namespace zest
