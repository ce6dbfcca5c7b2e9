/*
 * Makes the sign to the other map grow, rise and shine from 10 to 20 seconds after schedule. The
 * run counter must be updated beforehand, as schedule compares it at once: 3 still gets the hint,
 * 4 does not.
 */
#include "game/specialized/lobby/map/CityHint.h"

#include "game/specialized/lobby/RestaurantGame.h"

namespace zest {
namespace {

constexpr int kRunsWithHint = 3;
constexpr Duration kDelay = 10s;
constexpr Duration kLength = 10s;

// The sign grows and rises while it shines.
constexpr double kRestingScale = 0.8;
constexpr double kRestingY = 320;
constexpr double kShiningY = 310;

}  // namespace

void CityHint::schedule() {
    if (saved().nrOpen.get() > kRunsWithHint) return;
    after(kDelay, [this] { playBtCity(); });
    // Timed from schedule, not from the start of the shine.
    after(kDelay + kLength, [this] { stopBtCity(); });
}

void CityHint::playBtCity() {
    Clip& sign = lobby()["btCity"];
    sign.setScale(1);
    sign.setY(kShiningY);
    sign["mcShine"].setAlpha(1);
    sign["mcShine"].play();
}

void CityHint::stopBtCity() {
    Clip& sign = lobby()["btCity"];
    sign.setScale(kRestingScale);
    sign.setY(kRestingY);
    sign["mcShine"].setAlpha(0);
    sign["mcShine"].showFrame(1);
}

}  // namespace zest
