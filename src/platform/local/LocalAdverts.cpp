/*
 * Plays adverts on local dialogs and reports their course to one listener. `_loaded` holds the
 * kinds ready to show: `show` takes a kind out, and `close` puts it back through `load` if there
 * is stock. The close button, the back key or the countdown leads from `present` to `close`.
 * `initialise` has to come first, since it sets the listener that the reports go to.
 */
#include "platform/local/LocalAdverts.h"

#include "platform/local/LocalDialog.h"

namespace zest {
namespace {

constexpr int kVideoSeconds = 5;

constexpr std::string_view screenOf(AdvertKind kind) {
    switch (kind) {
        case AdvertKind::Interstitial: return "advertInterstitial";
        case AdvertKind::SkippableVideo: return "advertSkippableVideo";
        case AdvertKind::NonSkippableVideo: return "advertNonSkippableVideo";
        default: return "advertRewardedVideo";
    }
}

// The text reads 5 at once, then 4 to 1 on the first four ticks; the fifth takes the screen away
// and calls `onEnd`.
void countDown(Clip& screen, Action onEnd) {
    Clip& counter = screen["mcCountdown.txtSeconds"];
    counter.setText(kVideoSeconds);
    screen.every(1s, [&screen, &counter, onEnd = std::move(onEnd), left = kVideoSeconds]() mutable {
        if (--left > 0) return counter.setText(left);
        screen.remove();
        onEnd();
    });
}

}  // namespace

void LocalAdverts::initialise(const std::string&, Listener listener) {
    _listener = std::move(listener);
    loadAll();
}

void LocalAdverts::show(AdvertKind kind) {
    // The kind leaves the set here and not in the delayed step, so a second call before closing
    // does nothing.
    if (_loaded.erase(kind) == 0) return;
    after(0s, [this, kind] {
        _listener(kind, AdvertReport::Shown);
        present(kind);
    });
}

void LocalAdverts::present(AdvertKind kind) {
    LocalDialog& screen = LocalDialog::open(runtime(), screenOf(kind));
    // An interstitial ends only by its button or the back key, a non-skippable video only by its
    // countdown, and the other two by whichever comes first.
    if (kind != AdvertKind::NonSkippableVideo) {
        screen.answerOnClickOrBack("btClose", [this, kind] { close(kind, false); });
    }
    if (kind != AdvertKind::Interstitial) countDown(screen, [this, kind] { close(kind, true); });
}

void LocalAdverts::close(AdvertKind kind, bool watched) {
    // Loading comes first, so a listener that hears Closed can already find the next advert
    // loaded.
    load(kind);
    if (watched && kind != AdvertKind::Interstitial) _listener(kind, AdvertReport::Finished);
    _listener(kind, AdvertReport::Closed);
}

void LocalAdverts::setStocked(bool stocked) {
    // Before `initialise` only the flag changes, and the first `loadAll` then goes by it.
    if (std::exchange(_stocked, stocked) != stocked && _listener) loadAll();
}

void LocalAdverts::loadAll() {
    using enum AdvertKind;
    for (const AdvertKind kind : {Interstitial, SkippableVideo, NonSkippableVideo, RewardedVideo}) load(kind);
}

void LocalAdverts::load(AdvertKind kind) {
    if (_stocked) {
        _loaded.insert(kind);
    } else {
        _loaded.erase(kind);
    }
    // The state is read when this runs, so an advert shown in the meantime is not reported as
    // loaded.
    after(0s, [this, kind] {
        if (isLoaded(kind)) _listener(kind, AdvertReport::Loaded);
        if (!_stocked) _listener(kind, AdvertReport::FailedToLoad);
    });
}

}  // namespace zest
