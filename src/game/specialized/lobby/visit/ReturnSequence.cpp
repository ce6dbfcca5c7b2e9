#include "game/specialized/lobby/visit/ReturnSequence.h"

#include "game/reusables/animXPClass.h"
#include "game/reusables/rateApp/rateAppClass.h"
#include "game/specialized/lobby/RestaurantGame.h"

namespace zest {
namespace {

constexpr int kVisitsPerAdvert = 2;
constexpr int kRatingVisit = 3;

}  // namespace

void ReturnSequence::run() {
    const int visit = ++vars()._nrCliente;
    if (lobby().tutorial().isRunning()) {
        forgetEarnings();
        return lobby().tutorial().advance();
    }

    if (visit % kVisitsPerAdvert == 0 && saved().ads.get()) {
        return _advertWait.loadInterAds([this] { handOver(); });
    }
    if (visit == kRatingVisit && saved().rateGame.get()) vars().rateAppVar->showRatingDialog();
    handOver();
}

void ReturnSequence::catchUp() {
    if (lobby().tutorial().isRunning()) return;
    forgetEarnings();
    handOver();
}

// They are in the saved game already. Left here unshown, the next bonus game would pay them out again.
void ReturnSequence::forgetEarnings() {
    vars()._valXP = 0;
    vars()._statieTaskBol = false;
}

void ReturnSequence::handOver() {
    Tasks& tasks = lobby().tasks();
    tasks.setTask();
    const bool served = std::exchange(vars()._statieTaskBol, false);
    if (vars()._valXP == 0 && saved().xp.get() < animXPClass::kPointsPerLevel) {
        return tasks.verifyCompletTask();
    }

    // The coins are noted now, because the player may be in the next station by the end of the animation.
    const int earned = served ? vars()._nrCoins : 0;
    lobby().animXPPuncte([&tasks, earned] { tasks.verificaTaskStatie(earned); });
}

}  // namespace zest
