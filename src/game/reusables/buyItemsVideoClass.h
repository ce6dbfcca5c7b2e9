#pragma once

#include "game/reusables/shop/UnlockOffer.h"

namespace zest {

/// Unlocks an item for one video, and stays open if that fails. Reports `kBuyItems` or `kClosePop`.
class buyItemsVideoClass final : public UnlockOffer {
public:
    buyItemsVideoClass(VarClass& vars, Station station, ItemCode item);

private:
    void armButtons();
    void watch();
};

}  // namespace zest
