/*
 * Takes a daily game round its cycle. `showAndArm` shows the offer and arms the buttons for it, a
 * press leads through the subclass's `choose` to `pay`, and the end of the prize sound claims the
 * prize and returns to `showAndArm`. Under `Offer::Wait`, `tickCountdown` runs until it can renew
 * the period.
 */
#include "game/reusables/minigames/frame/DailyGame.h"

#include "game/reusables/ui/Animations.h"
#include "game/reusables/ui/Sounds.h"

namespace zest {
namespace {

constexpr double kBusyAlpha = 0.7;

enum class PrizeLook { Coins = 1, Experience };

}  // namespace

DailyGame::DailyGame(VarClass& vars, std::string_view screenName, PrizePeriod period,
                     std::vector<std::string_view> prizeButtons)
    : BonusGame(vars, screenName), _period(period), _prizeButtons(std::move(prizeButtons)) {}

void DailyGame::settle() {
    // `pay` added the winnings when the sound began, so just the claim is outstanding. The sound
    // is then cancelled to keep its callback from claiming again: after a free prize, a second
    // `claim` would use up the video prize too.
    if (_prizeSound.active()) _period.claim(runtime().date());
    _prizeSound.cancel();
}

void DailyGame::start() {
    if (const int away = _period.periodsAway(runtime().date()); away > 0) renew(away);
    showAndArm();
}

void DailyGame::renew(int) {
    _period.renew();
}

void DailyGame::dimControls() {
    for (const std::string_view name : _prizeButtons) screen()[name].setAlpha(kBusyAlpha);
}

void DailyGame::pay(DailyPrize prize) {
    const bool coins = prize.kind == DailyPrize::Kind::Coins;
    int& winnings = coins ? vars()._baniG : vars()._valXP;
    // Added and not set, since the free prize and the one for a video can both be won in one
    // opening.
    winnings += prize.amount;

    dimControls();
    Clip& burst = screen()["mcWon"];
    burst["mcPrize.mcKind"].showFrame(coins ? PrizeLook::Coins : PrizeLook::Experience);
    burst["mcPrize.txtAmount"].setText("+" + std::to_string(prize.amount));
    trigger(burst);
    _prizeSound = playSound(coins ? sound::kCoins : sound::kPrize, [this] {
        _period.claim(runtime().date());
        showAndArm();
    });
}

DailyGame::Offer DailyGame::currentOffer() const {
    return _period.offer(vars()._videoBol);
}

void DailyGame::showAndArm() {
    const Offer offer = currentOffer();
    show(offer);
    arm(offer);
}

void DailyGame::arm(Offer offer) {
    armCloseButton(_buttons);
    for (int i = 0; i < std::ssize(_prizeButtons); ++i) {
        Clip& button = screen()[_prizeButtons[i]];
        button.setAlpha(1);
        if (offer == Offer::Free) _buttons.arm(button, [this, i] { choose(i); });
        if (offer == Offer::Video) _buttons.arm(button, [this, i] { chooseForVideo(i); });
    }
    if (offer != Offer::Wait) return;
    // Assigned before the first tick, because that tick may already find the wait over and cancel
    // this job.
    _countdown = everyStep([this] { tickCountdown(); });
    tickCountdown();
}

void DailyGame::chooseForVideo(int button) {
    // The press has used up the buttons, so they are armed again with the offer unchanged.
    if (!vars()._videoBol) return arm(Offer::Video);
    showVideo([this, button] { choose(button); }, [this] { arm(currentOffer()); });
}

void DailyGame::tickCountdown() {
    if (const auto text = _period.countdown(runtime().date())) {
        for (const std::string_view name : _prizeButtons) screen()[name]["txtTimp"].setText(*text);
        return;
    }
    _countdown.cancel();
    renew(1);
    showAndArm();
}

}  // namespace zest
