/*
 * Runs the shop panel over the lobby and carries a choice through preview, payment and reward.
 * open creates the shop; when it closes with _bolShop set, takeChoice slides the panel away but
 * keeps bb, because the answers still read its page. A refusal brings the same panel back, while
 * dismiss undoes the preview and removes the shop.
 */
#include "game/specialized/lobby/Purchases.h"

#include "game/reusables/shopClass.h"
#include "game/reusables/videoReward.h"
#include "game/specialized/lobby/RestaurantGame.h"

namespace zest {

Purchases::Purchases(RestaurantGame& lobby) : LobbyPart(lobby), _preview(lobby), _removal(lobby) {}

void Purchases::goShop() {
    playEffect(*this, "butoane");
    open({});
}

void Purchases::dismiss() {
    _removal.dismiss();
    if (!bb) return;
    _preview.undo();
    ShopMc{lobby()}.slideOut();
    bb->remove();
    _hold.release();
    showShopButton(true);
}

void Purchases::open(const ShopPage& page) {
    const bool levelHasItOpen = lobby().levelHost().isVisiting() && ShopMc{lobby()}.isOpen();
    if (bb || levelHasItOpen) return;
    _removal.dismiss();
    lobby().stationPopup().stepAside();
    showShopButton(false);

    bb = lobby().add<shopClass>(vars(), lobby(), page);
    bb->enableShop();
    on(*bb, kCloseShop, [this] { closeShop(); });
    on(*bb, kCoinsXP, [this] { lobby().animXPPuncte(); });
    on(*bb, kVerificaTask, [this] {
        lobby().scene().floor().showFrame(saved().floor(vars()._map));
        lobby().tasks().verifyCompletTask();
    });
    bringPanel();
}

void Purchases::bringPanel() {
    _hold = lobby().input().hold();
    ShopMc{lobby()}.slideIn();
}

void Purchases::closeShop() {
    if (std::exchange(vars()._bolShop, false)) return takeChoice();
    playEffect(*this, "butoane");
    dismiss();
    lobby().stationPopup().comeBack();
}

void Purchases::showShopButton(bool shown) {
    if (Clip* button = lobby().find("btShop")) button->setVisible(shown);
}

void Purchases::takeChoice() {
    ShopMc{lobby()}.slideOut();
    // Replaces the panel's full hold with one that spares dragging, so the player can move the map
    // during the preview.
    _hold = lobby().input().hold(Control::MapDrag);
    const Action reject = [this] { respingElem(); };
    if (bb->choiceIsByVideo()) {
        _preview.offerVideo(bb->page().station(), {[this] { cumparaElementVideo(); }, reject});
    } else {
        _preview.show(bb->page(), {[this] { acceptElem(); }, reject});
    }
}

void Purchases::acceptElem() {
    // Having exactly the price is enough: 500 coins for a price of 500 leave 0.
    if (saved().punctaj.get() < vars()._pretOb) return respingElem();

    const ShopPage page = bb->page();
    // The slot is read before keep, which clears it.
    if (const auto slot = _preview.slot()) {
        saved().setSlot(vars()._map, page.kind(), *slot, SavedGame::slotFrame(vars()._tmpOb));
    }
    // Has to precede followUp: in the tutorial that reaches dismiss, whose undo would otherwise
    // put the old frame back over the purchase.
    _preview.keep();
    saved().punctaj.add(-vars()._pretOb);
    showCoins(vars());
    playEffect(*this, "cumperi");
    bb->puneValoriShop();
    followUp(page);
}

void Purchases::respingElem() {
    _preview.undo();
    bringPanel();
}

void Purchases::cumparaElementVideo() {
    _preview.keep();
    const auto unlock = [this] {
        bb->puneValoriShop();
        followUp(bb->page());
    };
    vars().videoEv->showVideo(*bb, unlock, [this] { bringPanel(); });
}

void Purchases::followUp(const ShopPage& boughtFrom) {
    if (lobby().tutorial().isRunning()) {
        dismiss();
        return lobby().tutorial().purchaseConfirmed();
    }
    if (boughtFrom.category == ShopCategory::Decorations) {
        // The shop may be gone when the reward ends, so the callback holds its own reference and
        // checks it before reopening the panel.
        return lobby().tasks().rewardDecoration([this, shop = bb] {
            if (shop) bringPanel();
        });
    }
    // The arrival interval depends on the station's level, so a purchase starts the countdown
    // over.
    if (boughtFrom.category == ShopCategory::Stations) lobby().arrivals().restart(boughtFrom.station());
    bringPanel();
    lobby().tasks().verifyCompletTask();
}

}  // namespace zest
