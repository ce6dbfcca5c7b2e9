/*
 * Says for each page of the shop which clip lists it, how many entries it has, what an entry costs
 * and how its card looks. A page with a sub-list shows goods; one without shows groups to choose
 * from, or the packs of the bank. Goods take their price from the saved game at each drawing, so a
 * card that is redrawn after a purchase shows the new state.
 */
#include "game/reusables/shop/ShopList.h"

#include "game/reusables/shop/ItemPictures.h"
#include "game/reusables/shop/PackProgress.h"

namespace zest {
namespace {

constexpr std::array kDecorationLists{"cat_flori", "cat_statui", "cat_podele"};
constexpr double kGatedAlpha = 0.8;
constexpr double kReachedLevelAlpha = 0.6;

void drawTag(Clip& tag, PriceMarker price, bool videoLoaded) {
    if (price.owned()) return tag.showFrame(Tag::Owned);
    if (price.video() && videoLoaded) return tag.showFrame(Tag::Video);
    tag.showFrame(Tag::Coins);
    tag["txtPret"].setText(price.coins);
}

bool drawGoods(VarClass& vars, const ShopPage& page, int entry, Clip& card) {
    const PriceMarker price = priceOf(vars.saved(), page, entry);
    drawTag(card["mc"], price, vars._videoBol);
    if (page == kFloorsPage) {
        // Floors are stored as design + 1, so entry 0 is marked as laid when the saved frame is 1.
        card["mcLaid"].setVisible(vars.saved().floor(vars._map) == entry + 1);
        return true;  // one that is owned can be laid again
    }
    // Only station levels already reached are dimmed and closed to input here. For an owned item,
    // the result alone says that it cannot be chosen.
    if (page.category == ShopCategory::Stations && price.owned()) {
        card.setAlpha(kReachedLevelAlpha);
        card.setTakesInput(false);
    }
    return !price.owned();
}

bool drawStation(const SavedGame& saved, Station station, Clip& card) {
    const bool open = saved.level.get() >= playerLevelFor(station);
    card.setAlpha(open ? 1 : kGatedAlpha);
    // The first frame is blank. The others name the level needed, from the third station on.
    card["mcText"].showFrame(open ? 1 : indexOf(station));
    return open;
}

void drawPack(const SavedGame& saved, const VideoPack& pack, Clip& card) {
    showPackReward(card, pack);
    card["txtPret"].setText(packProgress(saved, pack));
}

}  // namespace

std::string listName(const ShopPage& page) {
    const auto stationList = [&page](std::string stem) { return stem.append(keyOf(page.station())); };
    switch (page.category) {
        // The sub-list is the index into the names, and at throws if it is above 2.
        case ShopCategory::Decorations: return page.subList ? kDecorationLists.at(*page.subList) : "cat_dec";
        case ShopCategory::Stations: return page.subList ? stationList("cat_st_") : "cat_statii";
        case ShopCategory::Items: return page.subList ? stationList("cat_el_") : "cat_elem";
        case ShopCategory::Bank: break;
    }
    return "cat_banca";
}

int entryCount(const ShopPage& page) {
    switch (page.category) {
        case ShopCategory::Decorations:
            return page.subList ? designCount(page.kind()) : kDecorationLists.size();
        case ShopCategory::Stations: return page.subList ? kTopStationLevel : kStationCount;
        case ShopCategory::Items: return page.subList ? itemCount(page.station()) : kStationCount;
        case ShopCategory::Bank: break;
    }
    return kBankPacks.size();
}

// Anything but decorations and items is treated as a station level, so a bank page must not be
// passed.
PriceMarker priceOf(const SavedGame& saved, const ShopPage& page, int entry) {
    if (page.category == ShopCategory::Decorations) return saved.decorationPrice(page.kind(), entry);
    if (page.category == ShopCategory::Items) return saved.itemPrice(page.station(), entry + 1);
    // Entries count from 0 and levels from 1: at level 3, entries 0 to 2 are owned and entry 3
    // still has its price.
    if (entry < saved.stationLevel(page.station())) return PriceMarker::Kind::Owned;
    return kStationLevelPrices.at(entry);
}

bool drawEntry(VarClass& vars, const ShopPage& page, int entry, Clip& card) {
    // This test has to come first, because a stations page with a sub-list holds the levels of one
    // station and not the stations.
    if (page.subList) return drawGoods(vars, page, entry, card);
    if (page.category == ShopCategory::Stations) return drawStation(vars.saved(), kStations.at(entry), card);
    // The top pages of decorations and items match no case: their cards are left as they are and
    // can be chosen.
    if (page == kBankPage) drawPack(vars.saved(), kBankPacks.at(entry), card);
    return true;
}

}  // namespace zest
