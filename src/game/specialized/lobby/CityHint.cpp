/*
 * Draws attention to the sign to the other map for ten seconds, while the run counter is at most
 * 3.
 */
#include "game/specialized/lobby/CityHint.h"

#include "game/specialized/lobby/RestaurantGame.h"

namespace zest {
namespace {

constexpr int kRunsWithHint = 3;
constexpr Duration kDelay = 10s;
constexpr Duration kLength = 10s;

}  // namespace

void CityHint::schedule() {
    if (saved().nrOpen.get() > kRunsWithHint) return;
    after(kDelay, [this] { playBtCity(); });
    // Both timers start now, so the stop falls at 10 + 10 = 20 seconds.
    after(kDelay + kLength, [this] { stopBtCity(); });
}

void CityHint::playBtCity() {
    Clip& signpost = lobby()["btCity"];
    signpost.setScale(1);
    signpost.setY(310);
    signpost["mcShine"].setAlpha(1);
    signpost["mcShine"].play();
}

void CityHint::stopBtCity() {
    Clip& signpost = lobby()["btCity"];
    signpost.setScale(0.8);
    signpost.setY(320);
    signpost["mcShine"].setAlpha(0);
    signpost["mcShine"].showFrame(1);
}

}  // namespace zest
