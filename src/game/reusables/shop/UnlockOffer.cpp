/*
 * Runs a pop-up that offers one item of a station and reports by an event whether it was unlocked
 * or declined.
 */
#include "game/reusables/shop/UnlockOffer.h"

#include "game/reusables/ui/Animations.h"
#include "game/reusables/ui/Outcomes.h"
#include "game/reusables/verifyElemShopClass.h"

namespace zest {

UnlockOffer::UnlockOffer(VarClass& vars, std::string_view libraryName, Station station, ItemCode item,
                         Tag terms)
    : Component(vars), popMc(fadeIn(add(libraryName))), _station(station), _item(item) {
    showItem(popMc["mc"], station, item);
    tag().showFrame(terms);
}

void UnlockOffer::unlock() {
    // Ownership is recorded first, so the shop check and the listeners to the event run with the
    // item already owned.
    saved().ownItem(_station, _item);
    verifyElemShopClass(vars(), ShopPage::items(_station));
    dispatch(kBuyItems);
}

void UnlockOffer::decline(std::string_view outcome) {
    saveToMirror(vars());
    dispatch(outcome);
}

}  // namespace zest
