/*
 * Shows a rewarded video and turns the advert network's reports into one of two events of its own,
 * which run the caller's action. Reports pass through `decide`, which puts the event off to a
 * later step.
 */
#include "game/reusables/videoReward.h"

#include "game/reusables/ads/adsClass.h"

namespace zest {
namespace {

// What it tells its caller, a step after the advert network has reported.
constexpr std::string_view kFinalVideo = "finalVideo";
constexpr std::string_view kFailVideo = "failVideo";

}  // namespace

void videoReward::showVideo(Owner& caller, Action onWatched, Action onFailed) {
    if (std::exchange(_open, true)) {
        caller.after(0s, std::move(onFailed));
        return;
    }

    const auto once = [this, &caller](Action action) {
        return [this, &caller, action = std::move(action)] {
            // Both listeners go before the action runs, so an action that calls `showVideo` again
            // keeps the new ones.
            caller.off(*this, kFinalVideo);
            caller.off(*this, kFailVideo);
            if (action) action();
        };
    };
    caller.on(*this, kFinalVideo, once(std::move(onWatched)));
    caller.on(*this, kFailVideo, once(std::move(onFailed)));

    adsClass& ads = *_vars.adsEv;
    _reports.on(ads, adsClass::kFinishVideo, [this] { decide(kFinalVideo); });
    _reports.on(ads, adsClass::kFailVideo, [this] { decide(kFailVideo); });
    _reports.on(ads, adsClass::kCloseVideo, [this] { decide(kFailVideo); });
    ads.showAdsRewardedVideo();
}

void videoReward::decide(std::string_view outcome) {
    // The first report wins: a close that follows a finish no longer counts as a failure.
    _reports.cancelAll();
    after(0s, [this, outcome] {
        _open = false;
        dispatch(outcome);
    });
}

}  // namespace zest
