#include "game/specialized/lobby/map/CityHint.h"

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
    after(kDelay + kLength, [this] { stopBtCity(); });
}

void CityHint::playBtCity() {
    Clip& sign = lobby()["btCity"];
    sign.setScale(1);
    sign.setY(310);
    sign["mcShine"].setAlpha(1);
    sign["mcShine"].play();
}

void CityHint::stopBtCity() {
    Clip& sign = lobby()["btCity"];
    sign.setScale(0.8);
    sign.setY(320);
    sign["mcShine"].setAlpha(0);
    sign["mcShine"].showFrame(1);
}

}  // namespace zest
