#pragma once

#include "game/reusables/shop/UnlockOffer.h"

namespace zest {

/// Sells a locked item for coins, also a video item while there is no video to watch. Reports `kBuyItems`,
/// `kPopCoins` or `kClosePop`.
class buyItemsClass final : public UnlockOffer {
public:
    buyItemsClass(VarClass& vars, Station station, ItemCode item);

private:
    void buy();

    int _pret;  // price
};

}  // namespace zest
