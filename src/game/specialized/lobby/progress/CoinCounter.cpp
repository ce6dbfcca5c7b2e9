#include "game/specialized/lobby/progress/CoinCounter.h"

#include "game/specialized/lobby/RestaurantGame.h"

namespace zest {
namespace {

constexpr Duration kHalfPulse = 0.5s;

}  // namespace

void CoinCounter::actualizeazaBani(int coins) {
    saved().punctaj.add(coins);
    showCoins(vars());
    vars()._baniG = 0;
    // During a visit the field holds the customer's pay.
    if (!lobby().levelHost().isVisiting()) vars()._nrCoins = coins;
    saveGame(vars());

    Clip& counter = *vars()._mcPunctaj;
    const auto shrink = [this, &counter] {
        tween(counter, {.scaleX = 1, .scaleY = 1}, kHalfPulse, {.ease = Ease::Bounce});
    };
    tween(counter, {.scaleX = 1.7, .scaleY = 1.5}, kHalfPulse, {.ease = Ease::Bounce, .onEnd = shrink});
    after(2 * kHalfPulse, [this, coins] { lobby().tasks().verificaTaskStatie(coins); });
}

}  // namespace zest
