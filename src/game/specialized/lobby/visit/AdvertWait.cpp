/*
 * Covers the lobby with a wait window, asks for an interstitial and runs the caller's action when
 * the window goes. The ads' close event or a timer ends the wait. The window itself marks a wait
 * in progress, so a second ending finds it gone and does nothing.
 */
#include "game/specialized/lobby/visit/AdvertWait.h"

#include "game/reusables/ads/adsClass.h"
#include "game/rules/AdvertBreaks.h"
#include "game/specialized/lobby/RestaurantGame.h"

namespace zest {
namespace {

constexpr Duration kWaitForAdvert = 3s;
constexpr Duration kLongestAdvert = 60s;

}  // namespace

void AdvertWait::loadInterAds(Action then) {
    _then = std::move(then);
    _ferWait = lobby().add("wait_fer");
    if (vars()._tipInterLoad == kDrawnBreak) vars()._tipInter = drawBreakKind(random());
    giveUpAfter(kWaitForAdvert);
    runtime().guard([this] { requestBreak(); });
}

void AdvertWait::closeAds() {
    if (!_ferWait) return;
    cancelAll();
    _ferWait->remove();
    // `_then` is emptied before the action runs, so the action may itself start a new wait.
    std::exchange(_then, {})();
}

void AdvertWait::requestBreak() {
    adsClass& ads = *vars().adsEv;
    _refused = false;
    // Notes a close that arrives during the request itself; the wait then runs on until its
    // timeout.
    on(ads, adsClass::kCloseAds, [this] { _refused = true; });
    ads.showAdsInterstitial();

    on(ads, adsClass::kCloseAds, [this] { closeAds(); });
    // After a refusal this report can only mean that an advert has loaded, and nobody will close that one.
    if (!_refused) on(ads, adsClass::kLoadInterstitial, [this] { giveUpAfter(kLongestAdvert); });
}

void AdvertWait::giveUpAfter(Duration patience) {
    _timeout.cancel();
    _timeout = after(patience, [this] { closeAds(); });
}

}  // namespace zest
