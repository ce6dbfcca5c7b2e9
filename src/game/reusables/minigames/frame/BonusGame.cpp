/*
 * Opens and ends a bonus game around the work of its subclass. `startGame` clears the winnings,
 * adds the screen and calls `start`; the game then runs on its own listeners and timers until
 * `end` drops them and dispatches an event.
 */
#include "game/reusables/minigames/frame/BonusGame.h"

#include "game/reusables/analytics/analyticsAs.h"
#include "game/reusables/ui/Animations.h"
#include "game/reusables/ui/Sounds.h"
#include "game/reusables/videoReward.h"

namespace zest {

BonusGame::BonusGame(VarClass& vars, std::string_view screenName)
    : Component(vars), _screenName(screenName) {}

void BonusGame::startGame() {
    vars()._baniG = 0;
    vars()._valXP = 0;  // whatever a level left there is already in the saved game
    // `screen()` has nothing to refer to before this, so the constructor of a subclass must not
    // use it.
    _screen = fadeIn(add(_screenName));
    setDimmed(screen()["btX"], true);
    start();
}

void BonusGame::trackScreenView(const std::string& name) {
    vars().analyticsEv->trackScreenView(name);
}

void BonusGame::showVideo(Action onWatched, Action onFailed) {
    vars().videoEv->showVideo(*this, std::move(onWatched), std::move(onFailed));
}

Clip& BonusGame::openPopup(std::string_view name, PrizeKind kind) {
    Clip& popup = fadeIn(add(name));
    popup.setPosition(kStage.centre());
    popup["mc"].showFrame(kind);
    return popup;
}

Clip& BonusGame::openWinPopup(PrizeKind kind, int amount) {
    Clip& popup = openPopup("popUpWinCoins", kind);
    popup["txtT"].setText("x " + std::to_string(amount));
    return popup;
}

void BonusGame::armCloseButton(Buttons& buttons) {
    // Goes through the virtual `close`, so an override in a subclass is what runs.
    const Action closing = [this] { close(); };
    buttons.arm(screen()["btX"], closing, Buttons::WhenOff::Dimmed);
}

void BonusGame::close() {
    playEffect(*this, sound::kButton);
    end(kCloseGame);
}

void BonusGame::end(std::string_view event) {
    // Comes before the dispatch, so that no timer or sound of the game calls back once the
    // listeners have been told that it is over.
    cancelAll();
    dispatch(event);
}

}  // namespace zest
