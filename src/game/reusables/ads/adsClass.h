#pragma once

#include "engine/core/Emitter.h"
#include "game/reusables/VarClass.h"

namespace zest {

/// Turns the advert network's reports into the game's events, and keeps `VarClass::_videoBol`.
class adsClass final : public Emitter {
public:
    static constexpr std::string_view kLoadInterstitial = "loadInterstitial";  // one was loaded or shown
    static constexpr std::string_view kCloseAds = "closeAds";  // the break is over, or cannot happen
    static constexpr std::string_view kFinishVideo = "finishVideo";
    static constexpr std::string_view kFailVideo = "failVideo";
    static constexpr std::string_view kCloseVideo = "closeVideo";

    adsClass(Owner* parent, VarClass& vars);

    /// Shows a break of the kind in `VarClass::_tipInter`, or dispatches `kCloseAds` before it returns.
    void showAdsInterstitial();
    /// For `videoReward` alone.
    void showAdsRewardedVideo();

private:
    void onBreakReport(AdvertKind kind, AdvertReport report);
    void onVideoReport(AdvertReport report);
    /// Shows an advert, or dispatches `event` if none of its kind is loaded.
    void showOr(AdvertKind kind, std::string_view event);

    VarClass& _vars;
};

}  // namespace zest
