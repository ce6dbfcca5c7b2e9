/*
 * Drives the popup over a selected station, and the upgrade popup that opens from it.
 * `loadPopUpChoose` records the station, takes the input hold and redraws every part, and the
 * options then lead on to the refill popup, the upgrade popup or the level. `stepAside` hides both
 * popups but keeps `_station`, so that `comeBack` can open the same one again, whereas
 * `closePopChoose` forgets it too. The checks behind the options read `_station` without testing
 * it, so it must be set.
 */
#include "game/specialized/lobby/visit/StationPopup.h"

#include "game/reusables/ui/Animations.h"
#include "game/specialized/lobby/RestaurantGame.h"

namespace zest {
namespace {

constexpr int kLevelTooLowFrame = 2;

struct ArrowPose {
    Point tip;
    double rotation;
};

// From below and from the left, so that it hides no option's word.
constexpr ArrowPose kArrowOnEnter{{655, 464}, 180};
constexpr ArrowPose kArrowOnUpgrade{{580, 360}, -90};

}  // namespace

StationPopup::StationPopup(RestaurantGame& lobby) : LobbyPart(lobby), _popup(lobby["mcSelect"]) {
    // Ignored during the tutorial, so the player cannot leave the guided path here.
    const auto dismiss = [this] {
        if (!this->lobby().tutorial().isRunning()) closePopChoose();
    };
    on(_popup["btX"], kRelease, dismiss);
    on(_popup["mc"], kPress, dismiss);
}

void StationPopup::loadPopUpChoose(Station station) {
    _station = station;
    _hold = lobby().input().hold(Control::CoinCounter);
    vars()._statie = positionOf(station);
    lobby().scene().highlight(station, true);

    showStation(_popup);
    _popup["mcTitle"].showFrame(numberOf(station));
    // Levels count from 0 and frames from 1, so level 0 shows frame 1.
    _popup["mcStars"].showFrame(saved().stationLevel(station) + 1);
    showOptions();
    fadeIn(_popup);
    showGuidance();
}

void StationPopup::closePopChoose() {
    if (!_station) return;
    stepAside();
    // Still needs `_station`, so the reset comes last.
    lobby().scene().highlight(*_station, false);
    _station.reset();
}

void StationPopup::showOptions() {
    if (!_station) return;
    // The handlers take a copy, so they do not depend on `_station` at the time of the press.
    const Station station = *_station;
    offer("btRefill", canRefill(), [this, station] { lobby().refillPopup().popUpFill(station); });
    offer("btUpgrade", canUpgrade(), [this] { popUpUpgrade(); });
    offer("btEnter", canEnter(), [this, station] { lobby().levelHost().loadStatie(station); });
}

void StationPopup::stepAside() {
    closePopUpgrade();
    _popup.setVisible(false);
    _hold.release();
}

void StationPopup::comeBack() {
    if (_station) loadPopUpChoose(*_station);
}

bool StationPopup::canRefill() const {
    return !lobby().tutorial().isRunning() && lobby().arrivals().hasRoom(*_station);
}

bool StationPopup::canUpgrade() const {
    const int level = saved().stationLevel(*_station);
    // The tutorial allows just the first upgrade, from level 0; otherwise every level below the
    // top one can be raised.
    return lobby().tutorial().isRunning() ? level == 0 : level < kTopStationLevel;
}

bool StationPopup::canEnter() const {
    return lobby().arrivals().waitingAt(*_station) > 0;
}

void StationPopup::offer(std::string_view option, bool available, Action action) {
    Clip& button = _popup[option];
    setDimmed(button, !available);
    // The clip is reused for every station, so a handler from an earlier showing must go, or a
    // dimmed option would still react.
    if (!available) return off(button, kPress);
    on(button, kPress, std::move(action));
}

void StationPopup::showStation(Clip& popup) const {
    popup["mcStatie"].showFrame(numberOf(*_station));
    popup["mcStatie.mc"].showFrame(saved().stationLevel(*_station) + 1);
}

void StationPopup::showGuidance() {
    const bool guided = lobby().tutorial().isRunning();
    _popup["btX"].setVisible(!guided);

    // The arrow points to Enter once a customer is waiting, and to Upgrade until then.
    const ArrowPose pose = canEnter() ? kArrowOnEnter : kArrowOnUpgrade;
    Clip& arrow = _popup["mcSag"];
    arrow.setVisible(guided);
    arrow.setPosition(pose.tip);
    arrow.setRotation(pose.rotation);
}

void StationPopup::popUpUpgrade() {
    _popup["mcSag"].setVisible(false);
    Clip& popup = fadeIn(lobby().add("popUpgradeStation"));
    _upgradePopup = popup;
    showStation(popup);

    const bool guided = lobby().tutorial().isRunning();
    popup["mcSag"].setVisible(guided);
    _upgradeButtons.offer(popup["btCancel"], !guided, [this] { closePopUpgrade(); });

    const int needed = playerLevelFor(*_station);
    // Reaching the level is enough: if 5 is needed, a player at 5 gets a working yes button, and
    // one at 4 gets the text below instead.
    if (saved().level.get() >= needed) {
        // On the way to the shop `stepAside` closes this popup but keeps the station for
        // `comeBack`.
        return _upgradeButtons.arm(popup["btYes"], [this] { lobby().purchases().cumparaStatie(*_station); });
    }
    popup.showFrame(kLevelTooLowFrame);
    popup["txtLevel"].setText("You need Level " + std::to_string(needed) + " to unlock this.");
}

void StationPopup::closePopUpgrade() {
    if (_upgradePopup) _upgradePopup->remove();
}

}  // namespace zest
