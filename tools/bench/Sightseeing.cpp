/*
 * Takes a tourist through the game's screens in one fixed tour: the stations, the shop, the popups
 * of level and lobby, then the bonus games. Known paths are pressed in order; where a screen's
 * controls vary, a `Hand` tries them at random and `findWayHome` leads back to the lobby. The
 * random numbers have a fixed seed. Each part relies on the place and the save that the one before
 * it left.
 */
#include "bench/Sightseeing.h"

#include "game/ShopMc.h"
#include "game/reusables/shop/ShopList.h"
#include "monkey/WayHome.h"

namespace zest::bench {
namespace {

void pressInTurn(Tourist& tourist, std::initializer_list<std::string_view> paths) {
    for (const std::string_view path : paths) tourist.pressAndLook(path);
}

std::string cardOf(const ShopPage& page, int entry) {
    return listName(page) + ".bt_" + std::to_string(entry);
}

// Goes two levels deep: a category's page opens the list behind each card and browses that, and a
// list's own entries are only scrolled to. The bank's cards are not tapped either. `bt_back`
// returns to the category before its next card.
void browse(Tourist& tourist, const ShopPage& page) {
    for (int entry = 0; entry < entryCount(page); ++entry) {
        tourist.player.scrollTo(cardOf(page, entry));
        tourist.player.wait(100ms);
        if (page.subList || page == kBankPage) continue;
        tourist.player.tap(cardOf(page, entry));
        browse(tourist, {page.category, entry});
        tourist.player.tap("mcShop.bt_back");
    }
}

void seeShop(Tourist& tourist) {
    tourist.pressAndLook("btShop");
    for (const ShopCategory category : ShopMc::kCategories) {
        tourist.player.tap(ShopMc{*tourist.vars()._mcRoot}.tab(category));
        browse(tourist, {category});
    }
    tourist.pressAndLook("mcShop.bt_close");
}

void seeLevelPopups(Tourist& tourist) {
    tourist.awaitCustomerAt(Station::Food);
    tourist.enter(Station::Food);
    // Looks for the first item from 1 on that has a price in coins, as tapping it is what brings
    // up `popUpBuy`.
    ItemCode locked = 1;
    while (tourist.saved().itemPrice(Station::Food, locked).coins == 0) ++locked;
    tourist.player.tap(tourist.cook.item(locked));
    pressInTurn(tourist,
                {"popUpBuy.bt_1", "btUpgrade", "popUpgrade.btCancel", "btMenu", "popMenuLobby.btYes"});

    tourist.enterGuided(Station::Food);
    tourist.cookAndServe();
    pressInTurn(tourist, {"popEndDay.bt_share", "popUpShare.bt_share", "localShareDialog.btCancel",
                          "popUpShare.bt_exit", "popEndDay.btFree"});
    tourist.player.wait(6s);
}

void seeLobbyPopups(Tourist& tourist) {
    tourist.saved().tipTask.set("");  // with a task for the shop, the strip would open that
    pressInTurn(tourist, {"mcTask", "taskMc.btX"});
    // `arrive` has put the station at its top level; one below leaves an upgrade to offer.
    tourist.saved().levelStation.set(indexOf(Station::Food), kTopStationLevel - 1);
    tourist.openStation(Station::Food);
    pressInTurn(tourist, {"mcSelect.btUpgrade", "popUpgradeStation.btCancel", "mcSelect.btRefill",
                          "popFill.btCancel", "mcSelect.btX"});
    tourist.player.back();
    tourist.pressAndLook("popExit.btCancel");
}

// After ten random uses it is unknown what is open, so the way back has to be searched for.
void fiddle(Tourist& tourist, Hand& hand) {
    for (int turn = 0; turn < 10; ++turn) {
        hand.useControl();
        tourist.player.wait(1s);
    }
    findWayHome(tourist.player, hand);
}

void seeBonusGames(Tourist& tourist, Hand& hand) {
    constexpr int kGames = 6;
    tourist.saved().scratch.add(1);
    tourist.winAtSlotMachine();
    findWayHome(tourist.player, hand);
    // Game 0 is the slot machine, which `winAtSlotMachine` has already played.
    for (int game = 1; game < kGames; ++game) {
        pressInTurn(tourist, {"btGames", "popGames.bt_" + std::to_string(game)});
        fiddle(tourist, hand);
    }
    for (const char* button : {"RestaurantGame.btSpin", "btCrate"}) {
        tourist.pressAndLook(button);
        fiddle(tourist, hand);
    }
}

}  // namespace

void seeEverything(Tourist& tourist) {
    SeededRandom random(1);
    Hand hand(tourist.player, random);
    tourist.player.setAdverts(AdvertMode::Show);
    for (const Station station : kStations) tourist.serve(station);
    tourist.disappoint(Station::Food);
    seeShop(tourist);
    seeLevelPopups(tourist);
    // The level popups end wherever the last button led, but the next part needs the lobby.
    findWayHome(tourist.player, hand);
    seeLobbyPopups(tourist);
    seeBonusGames(tourist, hand);
}

}  // namespace zest::bench
