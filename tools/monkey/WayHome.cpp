/*
 * Brings the game back to an open lobby by trying one move after another until the shop and a
 * station have both opened and closed again. Moves come from a ranked list of closing buttons,
 * then the tutorial arrow, then a random control, so that a popup with no listed button can still
 * be left.
 */
#include "monkey/WayHome.h"

#include <algorithm>

namespace zest {
namespace {

constexpr int kMostMoves = 1000;
constexpr Duration kSlide = 700ms;

/// The best first.
constexpr std::string_view kWaysOut[]{
    "popMenuLobby.btYes", "bt_login", "bt_play", "okBtn",    "keepData", "btClose", "btLater",
    "btCancel",           "but_x",    "but_n",   "bt_close", "bt_exit",  "btX",     "popUpBuy.bt_1",
    "popUpCoins.bt_1",    "btMenu",
};

bool isOnLobby(const Driver& player) {
    // The shop button alone is not enough: _firstBol must have been cleared in the save as well.
    return player.reachable("btShop") && !player.saved()._firstBol.get();
}

bool shopOpens(Driver& player) {
    player.tap("btShop");
    // Gives the shop time to slide in before its close button is looked for.
    player.wait(kSlide);
    if (!player.reachable("mcShop.bt_close")) return false;
    player.tap("mcShop.bt_close");
    player.wait(kSlide);
    return true;
}

bool stationOpens(Driver& player) {
    for (const Clip* control : Glance{player.runtime().stage()}.controls) {
        // Several stations share this name, so those out of reach are passed over and the first
        // reachable one decides. The loop ends with that tap, because the glance is stale after
        // it.
        if (control->name() != "mcLoc" || !player.pointOn(*control)) continue;
        player.tap(*control);
        if (!player.reachable("mcSelect.btX")) return false;
        player.tap("mcSelect.btX");
        return true;
    }
    return false;
}

bool takeWayOut(Driver& player) {
    const auto isOpen = [&player](std::string_view way) {
        const Clip* button = player.find(way);
        return button && listensToPointer(*button) && player.pointOn(*button);
    };
    // Takes the first open entry in list order, not the topmost on the stage; btMenu comes last.
    const auto* way = std::ranges::find_if(kWaysOut, isOpen);
    if (way == std::end(kWaysOut)) return false;
    player.tap(*way);
    return true;
}

std::string describeStage(const Driver& player) {
    std::string screens;
    for (const std::string_view screen : Glance{player.runtime().stage()}.screens) (screens += ' ') += screen;
    return screens;
}

}  // namespace

void findWayHome(Driver& player, Hand& hand) {
    for (int move = 0; move < kMostMoves; ++move) {
        if (!player.running()) player.launch();
        player.wait(300ms);
        // Evaluated left to right, so a station is tried only after the shop has closed. A failure
        // at any point simply leads to another move.
        if (isOnLobby(player) && shopOpens(player) && stationOpens(player)) return;
        // A way out that is shown may still be deaf, so now and then something else must be tried.
        const bool tookWayOut = move % 3 != 2 && takeWayOut(player);
        if (!tookWayOut && !hand.followArrow()) hand.useControl();
    }
    throw std::runtime_error("there is no way back to the lobby from" + describeStage(player));
}

}  // namespace zest
