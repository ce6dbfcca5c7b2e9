/*
 * Fills in what `DailyGame` leaves open for the crates: both show the same look for the current
 * offer, and a press goes through `choose` to `pay` with the prize at that button's index.
 */
#include "game/reusables/minigames/cratesClass.h"

#include "game/reusables/ui/Animations.h"

namespace zest {
namespace {

constexpr std::array<std::string_view, kCratePrizes.size()> kCrates{"btYes1", "btYes2"};

enum class CrateLook { Free = 1, Video, Countdown };

CrateLook lookFor(PrizePeriod::Offer offer) {
    if (offer == PrizePeriod::Offer::Free) return CrateLook::Free;
    return offer == PrizePeriod::Offer::Video ? CrateLook::Video : CrateLook::Countdown;
}

}  // namespace

cratesClass::cratesClass(VarClass& vars)
    : DailyGame(vars, "popCrates", PrizePeriod::ofCrates(vars.saved()), {kCrates.begin(), kCrates.end()}) {}

void cratesClass::show(Offer offer) {
    for (const std::string_view crate : kCrates) screen()[crate].showFrame(lookFor(offer));
}

void cratesClass::choose(int button) {
    // Buttons count from 0 and these clips from 1: button 1 triggers `mcCrate_2` and pays
    // `kCratePrizes.at(1)`.
    trigger(screen().child("mcCrate_", button + 1));
    pay(kCratePrizes.at(button));
}

}  // namespace zest
