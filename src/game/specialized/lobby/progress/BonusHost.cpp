/*
 * Runs a bonus game from its start to its payout. Whether it comes from the menu, the wheel or the
 * crates, a game goes through loadGame, which covers the lobby, starts it and listens for its end.
 * credit then pays out what stands in vars()._baniG and vars()._valXP.
 */
#include "game/specialized/lobby/progress/BonusHost.h"

#include "game/reusables/gamesClass.h"
#include "game/reusables/minigames/cratesClass.h"
#include "game/reusables/minigames/frame/DailyUpkeep.h"
#include "game/reusables/minigames/spinWheelClass.h"
#include "game/reusables/ui/Outcomes.h"
#include "game/reusables/ui/Sounds.h"
#include "game/specialized/lobby/RestaurantGame.h"

namespace zest {
namespace {

enum class PrizeButton { Dark = 1, Lit };

}  // namespace

void BonusHost::goGames() {
    playEffect(*this, sound::kButton);
    setLobbyCovered(true);
    gamesClass& menu = lobby().add<gamesClass>(vars());
    on(menu, kClosePop, [this, &menu] { closePopGames(menu); });
    on(menu, gamesClass::kSelectGames, [this, &menu] {
        BonusGame& game = menu.addChosenGame(lobby());
        // Closing the menu uncovers the lobby, so it has to come before loadGame covers it again;
        // the other way round the game would run over a lobby that takes input.
        closePopGames(menu);
        loadGame(game);
    });
}

void BonusHost::loadSpinWheel() {
    loadGame(lobby().add<spinWheelClass>(vars()));
}

void BonusHost::loadCrates() {
    loadGame(lobby().add<cratesClass>(vars()));
}

void BonusHost::showButtons() {
    lobby()["btSpin"].showFrame(saved().wheel.get() ? PrizeButton::Lit : PrizeButton::Dark);
    lobby()["btCrate"].showFrame(saved().crates.get() ? PrizeButton::Lit : PrizeButton::Dark);
}

void BonusHost::renewPeriods() {
    upkeepBonusGames(saved(), runtime().date());
}

void BonusHost::closePopGames(Clip& menu) {
    playEffect(*this, sound::kButton);
    menu.remove();
    setLobbyCovered(false);
}

void BonusHost::loadGame(BonusGame& game) {
    setLobbyCovered(true);
    game.startGame();
    _whileOpen.on(game, BonusGame::kFinalGame, [this, &game] { finalGame(game); });
    _whileOpen.on(game, BonusGame::kCloseGame, [this, &game] { closeGame(game); });
    _whileOpen.on(runtime().stage(), kExit, [this, &game] {
        // The game settles first, so that credit reads the two fields in their final state.
        game.settle();
        credit();
    });
}

void BonusHost::finalGame(BonusGame& game) {
    // Drops the exit listener too, which would otherwise still refer to the removed game.
    _whileOpen.cancelAll();
    game.remove();
    setLobbyCovered(false);
    credit();
}

void BonusHost::closeGame(BonusGame& game) {
    playEffect(*this, sound::kButton);
    finalGame(game);
    showButtons();
}

void BonusHost::credit() {
    // The exchange empties the field before the call, so the save made inside actualizeazaBani
    // holds no prize still to be paid, and a second credit adds nothing.
    if (vars()._baniG > 0) lobby().coins().actualizeazaBani(std::exchange(vars()._baniG, 0));
    if (vars()._valXP > 0) lobby().grantExperience(std::exchange(vars()._valXP, 0));
    saveGame(vars());
}

// The title's two buttons stand above the lobby, and so above whatever covers it.
void BonusHost::setLobbyCovered(bool covered) {
    // There is one hold at most, so covers do not nest: a single uncovering ends them.
    _hold = covered ? lobby().input().hold() : InputHold{};
    for (const char* button : {"btSound", "btStopAll"}) (*vars()._mcRootAll)[button].setVisible(!covered);
}

}  // namespace zest
