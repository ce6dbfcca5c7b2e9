/*
 * Shows how one customer was served and pays out the reward. The constructor fills the popup from
 * what `VarClass` holds about the dish, then arms the buttons. A paid visit offers a video that
 * doubles the reward, an unpaid one offers packs that are earned by videos. Coins wait until the
 * popup closes, the reward is doubled or the game exits, and `_settled` keeps them from being
 * added twice and ends the video offers.
 */
#include "game/reusables/endDayClass.h"

#include "game/reusables/shareClass.h"
#include "game/reusables/shop/ItemPictures.h"
#include "game/reusables/shop/PackProgress.h"
#include "game/reusables/ui/Animations.h"
#include "game/reusables/ui/Outcomes.h"
#include "game/reusables/ui/Sounds.h"
#include "game/reusables/ui/Texts.h"
#include "game/reusables/videoReward.h"
#include "game/rules/Verdict.h"

namespace zest {
namespace {

// The values are frame numbers, shared by the popup and its title.
enum class Look { Paid = 1, Unpaid };

constexpr Colour kGood = Colour::hex(0x7ed957);
constexpr Colour kBad = Colour::hex(0xff6157);

void showPercent(Clip& field, int percent, bool good) {
    field.setText(percentText(percent));
    field.setTextColour(good ? kGood : kBad);
}

}  // namespace

endDayClass::endDayClass(VarClass& vars, Station station, int customer, Duration waited, bool timedOut)
    : Component(vars),
      _popup(fadeIn(add("popEndDay"))),
      _station(station),
      _customer(customer),
      _timedOut(timedOut),
      _paid(vars._nrCoins != 0) {
    const Look look = _paid ? Look::Paid : Look::Unpaid;
    _popup.showFrame(look);
    _popup["mcTitlu"].showFrame(look);
    _popup["mcClient"].showFrame(customer);
    showPlaying(_popup["mcSageata"], saved().inFirstRun() && station == Station::Food);
    _popup["txtTime"].setText(formatWait(waited));
    showItems(_popup, "mcP_", station, vars._arrElemPuse);
    showReward();
    showVerdict();
    armButtons();

    // Pays a reward that is still open if the game is left while the popup is up.
    on(runtime().stage(), kExit, [this] { credit(); });
}

void endDayClass::showReward() {
    _popup["txtCoins"].setText(vars()._nrCoins);
    _popup["txtXP"].setText(xpText(vars()._valXP));
    if (!_paid) return showPacks();
    _popup["txt2Coins"].setText(2 * vars()._nrCoins);
    _popup["txt2XP"].setText(xpText(vars()._valXP + xpToDouble()));
}

void endDayClass::showVerdict() {
    const Service service{.paid = _paid,
                          .timedOut = _timedOut,
                          .orderedItems = static_cast<int>(vars()._arrReteta.size()),
                          .mistakes = vars()._gresit};
    const Verdict verdict = judge(service, random());
    _popup["txtText"].showFrame(verdict.remark);
    showPercent(_popup["txtHapp"], verdict.happiness, _paid);
    // Happiness is coloured by whether the visit was paid, accuracy by its own measure, so the two
    // can differ.
    showPercent(_popup["txtAcc"], verdict.accuracy, verdict.accuracyIsGood());
}

void endDayClass::showPacks() {
    for (int offer = 0; offer < std::ssize(kConsolationPacks); ++offer) {
        // Offers count from 0 and the clips from 1: offer 0 fills `btGet1` and `txtPret1`.
        showPackReward(_popup.child("btGet", offer + 1), kConsolationPacks[offer]);
        _popup.child("txtPret", offer + 1).setText(packProgress(saved(), kConsolationPacks[offer]));
    }
}

// Runs again after a video or a closed postcard, as `_videoBol` and `_settled` may have changed by
// then.
void endDayClass::armButtons() {
    const bool anyoneWaiting = vars()._arrNrClientiStatie[indexOf(_station)] > 0;
    _buttons.arm(_popup["bt_exit"], [this] { close(kClosePop); });
    _buttons.arm(_popup["bt_share"], [this] { share(); });
    _buttons.offer(_popup["bt_cont"], anyoneWaiting, [this] { close(kNextClient); });

    if (_paid) return offerVideo(_popup["btFree"], [this] { doubleReward(); });
    for (int offer = 0; offer < std::ssize(kConsolationPacks); ++offer) {
        offerVideo(_popup.child("btGet", offer + 1), [this, offer] { countVideoForPack(offer); });
    }
}

void endDayClass::share() {
    Clip& postcard = add<shareClass>(vars(), _station, _customer, _timedOut);
    on(postcard, shareClass::kClosePopShare, [this, &postcard] {
        postcard.remove();
        armButtons();
    });
}

void endDayClass::offerVideo(Clip& button, Action onWatched) {
    const auto reward = [this, onWatched = std::move(onWatched)] {
        // Must come before the buttons are armed: it may set `_settled`, which decides whether a
        // video is offered again.
        onWatched();
        armButtons();
    };
    _buttons.offer(button, vars()._videoBol && !_settled,
                   [this, reward] { vars().videoEv->showVideo(*this, reward, [this] { armButtons(); }); });
}

void endDayClass::doubleReward() {
    const int extraXP = xpToDouble();
    // Adds just the extra, since the gain itself is in the saved game already. If 10 of 10 points
    // are to be doubled, 10 are added here and `_valXP` and `_doubledXP` both become 20.
    saved().xp.add(extraXP);
    vars()._valXP += extraXP;
    vars()._doubledXP = vars()._valXP;
    // Doubled before `credit` pays: 40 coins become 80, paid at once, and closing the popup adds
    // no more.
    vars()._nrCoins *= 2;
    credit();
    _popup["mcDoubled"].play();
}

void endDayClass::countVideoForPack(int offer) {
    const VideoPack& pack = kConsolationPacks[offer];
    if (countPackVideo(vars(), pack)) {
        // A completed pack ends the offers; until then each video is counted and the next can be
        // offered.
        _settled = true;
        // `_paid` was fixed on opening, so this does not turn the visit into a paid one, and
        // `credit` adds nothing for it.
        vars()._nrCoins = pack.coins;
        playEffect(*this, sound::kCoins);
    }
    showPacks();
}

void endDayClass::credit() {
    // The first call on a paid visit adds the coins, and later ones only flush. On an unpaid visit
    // `_settled` is not touched, so it stays free to mark a completed pack.
    if (_paid && !std::exchange(_settled, true)) {
        addCoins(vars(), vars()._nrCoins);
        playEffect(*this, sound::kCoins);
    }
    saved().flush();
}

void endDayClass::close(std::string_view outcome) {
    // Credited first, so that whoever hears the outcome finds the balance up to date.
    credit();
    dispatch(outcome);
}

}  // namespace zest
