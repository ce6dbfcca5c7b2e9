/*
 * Passes the game's requests to the advert service and turns its reports into events. Reports on
 * rewarded videos go to `onVideoReport`, those on the other kinds to `onBreakReport`. Where no
 * advert is loaded, the event is dispatched before the call returns, so a caller has to listen
 * before it asks.
 */
#include "game/reusables/ads/adsClass.h"

#include "game/rules/AdvertBreaks.h"

namespace zest {

adsClass::adsClass(Owner* parent, VarClass& vars) : Emitter(parent), _vars(vars) {
    vars.services.adverts.initialise(vars.settings.advertKey, [this](AdvertKind kind, AdvertReport report) {
        if (kind == AdvertKind::RewardedVideo) return onVideoReport(report);
        onBreakReport(kind, report);
    });
}

void adsClass::showAdsInterstitial() {
    switch (_vars._tipInter) {
        case kInterstitialBreak: return showOr(AdvertKind::Interstitial, kCloseAds);
        case kSkippableBreak: return showOr(AdvertKind::SkippableVideo, kCloseAds);
        default: return showOr(AdvertKind::NonSkippableVideo, kCloseAds);
    }
}

void adsClass::showAdsRewardedVideo() {
    // Cleared whether or not the video can be shown; the next `Loaded` report sets it again.
    _vars._videoBol = false;
    showOr(AdvertKind::RewardedVideo, kFailVideo);
}

void adsClass::showOr(AdvertKind kind, std::string_view event) {
    AdvertService& adverts = _vars.services.adverts;
    if (!adverts.isLoaded(kind)) return dispatch(event);
    adverts.show(kind);
}

void adsClass::onBreakReport(AdvertKind kind, AdvertReport report) {
    switch (report) {
        case AdvertReport::Loaded:
        case AdvertReport::Shown:
            if (kind == AdvertKind::Interstitial) dispatch(kLoadInterstitial);
            break;
        // A failed load sends the same event as an end, so a listener that waits for the break
        // goes on either way.
        case AdvertReport::FailedToLoad:
        case AdvertReport::Finished:
        case AdvertReport::Closed: dispatch(kCloseAds); break;
        case AdvertReport::Clicked: break;
    }
}

void adsClass::onVideoReport(AdvertReport report) {
    switch (report) {
        case AdvertReport::Loaded: _vars._videoBol = true; break;
        case AdvertReport::FailedToLoad:
            _vars._videoBol = false;
            dispatch(kFailVideo);
            break;
        // `_videoBol` needs no change here, as it was cleared when the video was asked for.
        case AdvertReport::Finished: dispatch(kFinishVideo); break;
        case AdvertReport::Closed: dispatch(kCloseVideo); break;
        case AdvertReport::Shown:
        case AdvertReport::Clicked: break;
    }
}

}  // namespace zest
