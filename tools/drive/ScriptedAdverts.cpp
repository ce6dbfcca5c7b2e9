/*
 * Acts out an advert's whole life by the current mode: shown, then finished if the mode is Watch
 * and the kind is no interstitial, then closed.
 */
#include "drive/ScriptedAdverts.h"

namespace zest {

void ScriptedAdverts::setMode(AdvertMode mode) {
    if (std::exchange(_mode, mode) != mode) announceVideo();
}

void ScriptedAdverts::initialise(const std::string&, Listener listener) {
    _listener = std::move(listener);
    announceVideo();
}

void ScriptedAdverts::show(AdvertKind kind) {
    report(kind, AdvertReport::Shown);
    if (_mode == AdvertMode::Watch && kind != AdvertKind::Interstitial) report(kind, AdvertReport::Finished);
    report(kind, AdvertReport::Closed);
    if (kind == AdvertKind::RewardedVideo) announceVideo();
}

void ScriptedAdverts::report(AdvertKind kind, AdvertReport what) {
    // Goes through after() with a zero delay, not straight to the listener; without a listener the
    // report is dropped.
    if (_listener) after(0s, [=, this] { _listener(kind, what); });
}

void ScriptedAdverts::announceVideo() {
    report(AdvertKind::RewardedVideo,
           _mode == AdvertMode::None ? AdvertReport::FailedToLoad : AdvertReport::Loaded);
}

}  // namespace zest
