/*
 * Asks whether to fill a station for a video, and closes itself before the video starts; the
 * customers come only from the reward callback.
 */
#include "game/specialized/lobby/visit/RefillPopup.h"

#include "game/reusables/ui/Animations.h"
#include "game/reusables/videoReward.h"
#include "game/specialized/lobby/RestaurantGame.h"

namespace zest {

void RefillPopup::popUpFill(Station station) {
    vars()._statie = positionOf(station);
    Clip& popup = fadeIn(lobby().add("popFill"));
    _popup = popup;
    _buttons.arm(popup["btYes"], [this, station] { watchVideoFill(station); });
    _buttons.arm(popup["btCancel"], [this] { closePopFill(); });
}

void RefillPopup::closePopFill() {
    if (_popup) _popup->remove();
}

void RefillPopup::watchVideoFill(Station station) {
    closePopFill();
    // With the flag off, a yes only closes the popup.
    if (!vars()._videoBol) return;
    vars().videoEv->showVideo(*this, [this, station] { lobby().arrivals().fillClients(station); });
}

}  // namespace zest
