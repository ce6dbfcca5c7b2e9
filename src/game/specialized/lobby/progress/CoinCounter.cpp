/*
 * Adds won coins to the balance, saves, pulses the counter and then reports the amount to the
 * tasks.
 */
#include "game/specialized/lobby/progress/CoinCounter.h"

#include "game/specialized/lobby/RestaurantGame.h"

namespace zest {
namespace {

constexpr Duration kHalfPulse = 0.5s;
constexpr TweenGoal kSwollen{.scaleX = 1.7, .scaleY = 1.5};

}  // namespace

void CoinCounter::actualizeazaBani(int coins) {
    addCoins(vars(), coins);
    // During a visit the field holds the customer's pay.
    if (!lobby().levelHost().isVisiting()) vars()._nrCoins = coins;
    saveGame(vars());

    Clip& counter = *vars()._mcPunctaj;
    const auto shrink = [this, &counter] {
        tween(counter, {.scaleX = 1, .scaleY = 1}, kHalfPulse, {.ease = Ease::Bounce});
    };
    tween(counter, kSwollen, kHalfPulse, {.ease = Ease::Bounce, .onEnd = shrink});
    // Swelling and shrinking take 0.5 s each, so the tasks hear of the coins after 1 s.
    after(2 * kHalfPulse, [this, coins] { lobby().tasks().verificaTaskStatie(coins); });
}

}  // namespace zest
