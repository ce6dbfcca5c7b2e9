#include "game/reusables/minigames/cratesClass.h"

namespace zest {
namespace {

constexpr std::array<std::string_view, kCratePrizes.size()> kCrates{"btYes1", "btYes2"};

enum class CrateLook { Free = 1, Video, Countdown };

}  // namespace

cratesClass::cratesClass(VarClass& vars)
    : DailyGame(vars, "popCrates", PrizePeriod::ofCrates(vars.saved()), {kCrates.begin(), kCrates.end()}) {}

void cratesClass::show(Offer offer) {
    const CrateLook look = offer == Offer::Free    ? CrateLook::Free
                           : offer == Offer::Video ? CrateLook::Video
                                                   : CrateLook::Countdown;
    for (const std::string_view crate : kCrates) screen()[crate].showFrame(look);
}

void cratesClass::choose(int button) {
    screen().child("mcCrate_", button + 1).playFrom(2);
    pay(kCratePrizes.at(button));
}

}  // namespace zest
