/*
 * Fills the shop panel page by page and turns each tap on an entry into a deeper page, a choice
 * for the owner, a newly laid floor or a video. show() sets the page, copies it into `VarClass`
 * and redraws the entries, whose releases pass through isTap() to pick(). A priced choice leaves
 * through `VarClass` and `kCloseShop`. puneValoriShop() later reads `_tmpOb` together with the
 * current page, so the page must stay as it was at the hand-over until then.
 */
#include "game/reusables/shopClass.h"

#include "game/reusables/shop/PackProgress.h"
#include "game/reusables/shop/ShopList.h"
#include "game/reusables/ui/Animations.h"
#include "game/reusables/ui/Outcomes.h"
#include "game/reusables/verifyElemShopClass.h"
#include "game/reusables/videoReward.h"

namespace zest {
namespace {

constexpr Duration kLongestTap = 150ms;  // a longer press is a scroll
constexpr double kLockedTabAlpha = 0.7;

constexpr int kLastCoffeeShoppingStep = 1;

constexpr std::string_view kByCoins = "bani";
constexpr std::string_view kByVideo = "video";

}  // namespace

shopClass::shopClass(VarClass& vars, const Clip& lobbyRoot, const ShopPage& page)
    : Component(vars), _panel(lobbyRoot) {
    saved().writePriceTables();
    saveGame(vars);
    _panel.clip()["mcSageata"].setVisible(inTutorial() && !overLevel());
    openOn(page);
}

void shopClass::openOn(const ShopPage& wanted) {
    const ShopPage page = openingPage(wanted);
    // The bank leaves `_tmpElem` untouched. Other pages start from 0, which show() then overwrites
    // if the page names a sub-list.
    if (page != kBankPage) vars()._tmpElem = 0;
    show(page);
}

// A running level outranks the tutorial, and the tutorial outranks the request. Otherwise the
// sub-list in `wanted` counts only if `_statieBol` or `_shopTaskBol` is set; without them only its
// category is kept. In the tutorial, steps 0 and 1 open the coffee levels and step 2 the flowers.
ShopPage shopClass::openingPage(const ShopPage& wanted) const {
    if (overLevel()) return kBankPage;
    const bool sentForGoods = vars()._statieBol || vars()._shopTaskBol;
    if (!inTutorial()) return sentForGoods ? wanted : ShopPage{wanted.category};
    return saved().pasTutorial.get() <= kLastCoffeeShoppingStep ? ShopPage::levels(Station::Coffee)
                                                                : ShopPage::designs(DecorationKind::Flowers);
}

void shopClass::enableShop() {
    Clip& panel = _panel.clip();
    const bool mayBrowse = !inTutorial() && !overLevel();
    for (const ShopCategory category : ShopMc::kCategories) {
        _panel.tab(category).setAlpha(mayBrowse ? 1 : kLockedTabAlpha);
        if (mayBrowse) on(_panel.tab(category), kClick, [this, category] { show({category}); });
    }
    if (mayBrowse) on(panel["bt_back"], kClick, [this] { show({_page.category}); });

    setDimmed(panel["bt_close"], inTutorial());
    if (!inTutorial()) on(panel["bt_close"], kClick, [this] { dispatch(kCloseShop); });
    // isTap() measures the hold from this press. Before it is armed, `_timpD` is still zero.
    on(panel, kPress, [this](Event& press) { _timpD = press.time; });
}

void shopClass::show(const ShopPage& page) {
    _page = page;
    vars()._cat = static_cast<int>(page.category);
    if (page.subList) vars()._tmpElem = *page.subList;

    _panel.selectTab(page.category);
    _panel.clip()["bt_back"].setVisible(false);
    _panel.pane().setSource(listName(page));
    _panel.pane().holdStill(inTutorial());  // so that the arrow stays on the one entry that answers
    drawEntries();
}

void shopClass::drawEntries() {
    // Entries are redrawn on the same page too, so the old handlers must go first or a card would
    // answer twice.
    _entries.cancelAll();
    for (int entry = 0; entry < entryCount(_page); ++entry) {
        Clip& card = _panel.pane().source().child("bt_", entry);
        const bool available = drawEntry(vars(), _page, entry, card);
        if (!available || (inTutorial() && entry > 0)) continue;
        _entries.on(card, kRelease, [this, entry](Event& release) {
            if (isTap(release)) pick(entry);
        });
    }
}

bool shopClass::isTap(const Event& release) const {
    return !reached(release.time - _timpD, kLongestTap) && !_panel.pane().wasDragged();
}

void shopClass::pick(int entry) {
    if (_page.subList) return pickGoods(entry);
    if (_page == kBankPage) return watchVideoFor(entry);
    // Tapping entry 2 of a category opens the page {category, 2}, whose entries are goods. show()
    // hides the back button, so it can only be shown afterwards.
    show({_page.category, entry});
    _panel.clip()["bt_back"].setVisible(true);
}

void shopClass::pickGoods(int entry) {
    const PriceMarker price = priceOf(saved(), _page, entry);
    vars()._tmpOb = entry;
    if (price.owned()) return layFloor(entry);

    // A video entry falls back to its coin price while `_videoBol` is off. `_tipOb` is written for
    // items only and otherwise keeps an older value, which is why choiceIsByVideo() checks the
    // category as well.
    const bool byVideo = price.video() && vars()._videoBol;
    if (_page.category == ShopCategory::Items) vars()._tipOb = byVideo ? kByVideo : kByCoins;
    if (byVideo) return handOver();

    // Having exactly the price is enough: 500 coins buy an entry at 500, while 499 lead to the
    // bank, or to nothing in the tutorial.
    if (saved().punctaj.get() >= price.coins) {
        vars()._pretOb = price.coins;
        handOver();
    } else if (!inTutorial()) {
        show(kBankPage);
    }
}

void shopClass::handOver() {
    vars()._bolShop = true;
    dispatch(kCloseShop);
}

void shopClass::layFloor(int design) {
    // Floors are saved counting from 1, so design 0 is stored as 1. Choosing the floor that
    // already lies there changes nothing and reports nothing.
    if (saved().floor(vars()._map) == design + 1) return;
    saved().setFloor(vars()._map, design + 1);
    verifyElemShopClass(vars(), _page);
    drawEntries();
    dispatch(kVerificaTask);
}

void shopClass::watchVideoFor(int entry) {
    vars()._tmpElem = entry;
    vars().videoEv->showVideo(*this, [this, entry] {
        const bool paidOut = countPackVideo(vars(), kBankPacks.at(entry));
        drawEntries();
        if (paidOut) dispatch(kCoinsXP);
    });
}

bool shopClass::choiceIsByVideo() const {
    return _page.category == ShopCategory::Items && vars()._tipOb == kByVideo;
}

void shopClass::puneValoriShop() {
    // Entries count from 0 but most records from 1. Entry 2 is owned as floor 2 and laid as 3,
    // sets a station to level 3, or is owned as item 3.
    const int entry = vars()._tmpOb;
    if (_page == kFloorsPage) {
        saved().ownFloor(entry);
        saved().setFloor(vars()._map, entry + 1);
    } else if (_page.category == ShopCategory::Stations) {
        saved().levelStation.set(indexOf(_page.station()), entry + 1);
    } else if (_page.category == ShopCategory::Items) {
        saved().ownItem(_page.station(), entry + 1);
    }
    verifyElemShopClass(vars(), _page);
    drawEntries();
}

}  // namespace zest
