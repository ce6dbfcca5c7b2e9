#pragma once

#include "game/ShopMc.h"
#include "game/rules/Shop.h"
#include "game/specialized/lobby/shop/ChoicePreview.h"
#include "game/specialized/lobby/shop/DecorationRemoval.h"

namespace zest {

class shopClass;

/// The lobby's side of the shop: it opens the panel, has each choice previewed and confirmed, takes the price
/// and brings the panel back. From the opening to the closing the rest of the lobby is deaf, but for the task
/// strip, which stays in view above the panel.
class Purchases final : public LobbyPart {
public:
    explicit Purchases(RestaurantGame& lobby);

    void goShop();
    /// Opens the bank.
    void goShopCoins();
    /// Buy station: opens its levels.
    void cumparaStatie(Station station);
    /// Opens the list that serves a task, or turns to it if the shop is open.
    void openShopTask(const ShopPage& page);

    /// Rejects whatever is pending, and closes the shop.
    void dismiss();
    void wireMap() { _removal.wireMap(); }

private:
    void open(const ShopPage& page);
    void bringPanel(double y = ShopMc::kOpenY);
    void closeShop();
    void showShopButton(bool shown);

    void takeChoice();
    void acceptElem();           // buy it for coins
    void respingElem();          // reject
    void cumparaElementVideo();  // buy the item with a video
    void followUp(const ShopPage& boughtFrom);

    Ref<shopClass> bb;  // the visit to the shop, while it lasts
    InputHold _hold;
    ChoicePreview _preview;
    DecorationRemoval _removal;
};

}  // namespace zest
