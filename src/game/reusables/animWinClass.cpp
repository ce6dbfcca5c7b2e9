/*
 * Drops the coins in shuffled columns, each on its own delayed tween, and ends when the last one
 * is removed.
 */
#include "game/reusables/animWinClass.h"

#include "game/reusables/suffleArrayClass.h"

namespace zest {
namespace {

constexpr int kCoins = 30;
constexpr double kColumnWidth = 35;
constexpr double kAboveStage = -20;
constexpr double kBelowStage = 700;

}  // namespace

animWinClass::animWinClass(VarClass& vars) : Component(vars) {
    setTakesInput(false);

    const std::vector<int> columns = shuffledRun(1, kCoins, random());
    for (int i = 0; i < kCoins; ++i) {
        Clip& coin = add("banMc");  // ban: a coin
        coin.setPosition({columns.at(i) * kColumnWidth, kAboveStage});
        coin.playFrom(1 + columns.at(i) % coin.frameCount());  // so that they do not turn in step
        // The last coin, `i` = 29, starts after 2.9 s and lands after 4.4 s.
        tween(coin, {.y = kBelowStage}, 1.5s, {.delay = i * 0.1s, .onEnd = [this, &coin] { land(coin); }});
    }
}

void animWinClass::land(Clip& coin) {
    coin.remove();
    // Coins are the only children added here, so none left means that all have landed.
    if (children().empty()) dispatch(kFinalAnimWin);
}

}  // namespace zest
