#pragma once

#include "game/rules/Shop.h"
#include "game/specialized/lobby/LobbyPart.h"

namespace zest {

/// The lobby's side of the shop.
class Purchases : public LobbyPart {
public:
    using LobbyPart::LobbyPart;

    void goShop() {}
    void goShopCoins() {}
    void cumparaStatie(Station) {}
    void openShopTask(ShopPage) {}
    void dismiss() {}
    void wireMap() {}
};

}  // namespace zest
