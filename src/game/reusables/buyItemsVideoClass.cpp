/*
 * Hands `showVideo` two callbacks: one unlocks the item after a watched video, the other arms the
 * buttons again, so that the player can retry or cancel.
 */
#include "game/reusables/buyItemsVideoClass.h"

#include "game/reusables/ui/Outcomes.h"
#include "game/reusables/videoReward.h"

namespace zest {

buyItemsVideoClass::buyItemsVideoClass(VarClass& vars, Station station, ItemCode item)
    : UnlockOffer(vars, "popVideo", station, item, Tag::Video) {
    armButtons();
}

// Runs on opening and again after a failed video.
void buyItemsVideoClass::armButtons() {
    _buttons.arm(popMc["btYes"], [this] { watch(); });
    _buttons.arm(popMc["btCancel"], [this] { decline(kClosePop); });
}

void buyItemsVideoClass::watch() {
    const Action onWatched = [this] { unlock(); };
    vars().videoEv->showVideo(*this, onWatched, [this] { armButtons(); });
    saveToMirror(vars());
}

}  // namespace zest
