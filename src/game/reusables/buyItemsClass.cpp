/*
 * Reads the price on opening and compares it with the balance on the press, then pays and unlocks
 * or declines.
 */
#include "game/reusables/buyItemsClass.h"

#include "game/reusables/ui/Outcomes.h"

namespace zest {

buyItemsClass::buyItemsClass(VarClass& vars, Station station, ItemCode item)
    : UnlockOffer(vars, "popUpBuy", station, item, Tag::Coins),
      _pret(saved().itemPrice(station, item).coins) {
    tag()["txtPret"].setText(_pret);
    _buttons.arm(popMc["bt_0"], [this] { buy(); });
    _buttons.arm(popMc["bt_1"], [this] { decline(kClosePop); });
}

void buyItemsClass::buy() {
    if (saved().punctaj.get() < _pret) return decline(kPopCoins);
    // `addCoins` throws on a price beyond the balance, hence the check above.
    addCoins(vars(), -_pret);
    unlock();
}

}  // namespace zest
