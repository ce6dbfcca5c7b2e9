/*
 * Runs a shop visit from the lobby's side. `open` creates the panel and subscribes to its events,
 * and the panel's close event leads either to `takeChoice` or to the end of the visit. A choice
 * slides the panel out and goes to the preview, whose answer ends in `acceptElem`,
 * `cumparaElementVideo` or `respingElem`. `bb` is set for as long as the visit lasts, and `_hold`
 * is replaced at each stage by one that fits what the player may touch then.
 */
#include "game/specialized/lobby/shop/Purchases.h"

#include "game/reusables/shopClass.h"
#include "game/reusables/ui/Outcomes.h"
#include "game/reusables/ui/PausableLevel.h"
#include "game/reusables/ui/Sounds.h"
#include "game/reusables/videoReward.h"
#include "game/specialized/lobby/RestaurantGame.h"

namespace zest {
namespace {

constexpr double kPanelYAfterFailedVideo = 485;

}  // namespace

Purchases::Purchases(RestaurantGame& lobby) : LobbyPart(lobby), _preview(lobby), _removal(lobby) {}

void Purchases::goShop() {
    playEffect(*this, sound::kButton);
    vars()._statieBol = false;
    vars()._shopTaskBol = false;
    open({});
}

void Purchases::goShopCoins() {
    // Over a level the bank is the level's own, so that the level holds still beneath it.
    if (!lobby().levelHost().isVisiting()) return open(kBankPage);
    if (vars().bbLevel) vars().bbLevel->openBank();
}

void Purchases::cumparaStatie(Station station) {
    vars()._statieBol = true;
    open(ShopPage::levels(station));
}

void Purchases::openShopTask(const ShopPage& page) {
    vars()._shopTaskBol = true;
    vars()._statieBol = page.category == ShopCategory::Stations && page.subList;
    // `_statie` changes only for a sub-list of the stations category; any other page leaves it as
    // it was.
    if (vars()._statieBol) vars()._statie = positionOf(page.station());
    // An open shop has to turn its page in place, because `open` ignores calls while `bb` is set.
    if (bb) return bb->openOn(page);
    open(page);
}

void Purchases::dismiss() {
    _removal.dismiss();
    if (!bb) return;
    // A pending preview is undone before the panel goes, so that an unconfirmed item does not stay
    // on the map.
    _preview.resetValoriShop();
    ShopMc{lobby()}.slideOut();
    bb->remove();
    _hold.release();
    showShopButton(true);
}

void Purchases::open(const ShopPage& page) {
    // One panel and one set of handlers per visit: a second request is dropped.
    if (bb) return;
    _removal.dismiss();
    lobby().stationPopup().stepAside();
    showShopButton(page == kBankPage);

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

void Purchases::bringPanel(double y) {
    _hold = lobby().input().hold(Control::TaskStrip);
    ShopMc{lobby()}.slideIn(y);
}

void Purchases::closeShop() {
    // The panel reports a choice and a plain close by the same event, and `_bolShop` tells them
    // apart. It is cleared as it is read, or the next plain close would count as a choice.
    if (std::exchange(vars()._bolShop, false)) return takeChoice();
    playEffect(*this, sound::kButton);
    dismiss();
    lobby().stationPopup().comeBack();
}

void Purchases::showShopButton(bool shown) {
    if (Clip* button = lobby().find("btShop")) button->setVisible(shown);
}

void Purchases::takeChoice() {
    ShopMc{lobby()}.slideOut();
    // The slot that the player wants may lie off the stage.
    _hold = bb->page().sellsOrnaments() ? lobby().input().hold(Control::MapDrag) : lobby().input().hold();
    const Action reject = [this] { respingElem(); };
    if (bb->choiceIsByVideo()) {
        _preview.offerVideo(bb->page().station(), {[this] { cumparaElementVideo(); }, reject});
    } else {
        _preview.show(bb->page(), {[this] { acceptElem(); }, reject});
    }
}

void Purchases::acceptElem() {
    // Checked before anything is saved: with `punctaj` at 250 and a price of 300 the choice is
    // rejected, while exactly 300 is enough.
    if (saved().punctaj.get() < vars()._pretOb) return respingElem();

    // A copy, so that the steps below use the page bought from, whatever happens to the panel.
    const ShopPage page = bb->page();
    if (const auto slot = _preview.slot()) {
        saved().setSlot(vars()._map, page.kind(), *slot, SavedGame::slotFrame(vars()._tmpOb));
    }
    _preview.keep();
    _hold = lobby().input().hold();
    addCoins(vars(), -vars()._pretOb);
    playEffect(*this, sound::kBuy);
    bb->puneValoriShop();
    followUp(page);
}

void Purchases::respingElem() {
    _preview.resetValoriShop();
    bringPanel();
}

void Purchases::cumparaElementVideo() {
    _preview.keep();
    const auto unlock = [this] {
        bb->puneValoriShop();
        followUp(bb->page());
    };
    vars().videoEv->showVideo(*bb, unlock, [this] { bringPanel(kPanelYAfterFailedVideo); });
}

void Purchases::followUp(const ShopPage& boughtFrom) {
    if (lobby().tutorial().isRunning()) {
        dismiss();
        return lobby().tutorial().purchaseConfirmed();
    }
    if (boughtFrom.category == ShopCategory::Decorations) {
        // `shop` is this visit's own reference. If the visit has ended by the time the reward is
        // over, it is empty and no panel comes back, even if `bb` has since been set by a new
        // visit.
        return lobby().tasks().rewardDecoration([this, shop = bb] {
            if (shop) bringPanel();
        });
    }
    if (boughtFrom.category == ShopCategory::Stations) lobby().arrivals().restart(boughtFrom.station());
    bringPanel();
    lobby().tasks().verifyCompletTask();
}

}  // namespace zest
