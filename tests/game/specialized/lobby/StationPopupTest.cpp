/*
 * Checks which options the station popup lights for a given level and queue, and where they lead.
 * The popup is opened on a station, its options are read by litOptions or tapped, and the popup
 * has to follow changes made while it is open.
 */
#include "support/GameTest.h"

namespace zest {
namespace {

class StationOptions : public GameTest {
protected:
    // Joins the fully opaque options in a fixed order, so one comparison also proves that the
    // others are dimmed.
    std::string litOptions() const {
        std::string lit;
        for (const std::string option : {"Refill", "Upgrade", "Enter"}) {
            if (player.clip("mcSelect.bt" + option).alpha() == 1) lit += option;
        }
        return lit;
    }
};

TEST_F(StationOptions, FollowTheStationsLevelAndQueue) {
    startWith([](SavedGame& save) { save.levelStation.set(indexOf(Station::Cakes), 5); });
    player.setAdverts(AdvertMode::Watch);
    openStation(Station::Cakes);
    EXPECT_EQ(player.clip("mcSelect.mcStatie").frame(), 8);
    // Level 5 shows frame 6.
    EXPECT_EQ(player.clip("mcSelect.mcStatie.mc").frame(), 6);
    EXPECT_EQ(litOptions(), "RefillEnter");

    player.tap("btRefill");
    player.tap("popFill.btYes");
    player.wait(1s);
    // The queue is now full at 8, so refilling is no longer offered.
    EXPECT_EQ(litOptions(), "Enter");
    EXPECT_EQ(waitingAt(Station::Cakes), 8);
    player.tap("mcSelect.btX");

    openStation(Station::Donuts);
    EXPECT_EQ(litOptions(), "Upgrade");
    // Enter is dimmed here, so tapping it must not leave the lobby.
    player.tap("btEnter");
    EXPECT_EQ(vars()._modul, "main");
}

TEST_F(StationOptions, UpgradeNeedsThePlayerLevelAndLeadsToTheShopAndBack) {
    startWith([](SavedGame& save) { save.level.set(19); });
    openStation(Station::Pancake);
    player.tap("btUpgrade");
    EXPECT_EQ(player.clip("popUpgradeStation.txtLevel").text(), "You need Level 20 to unlock this.");
    EXPECT_FALSE(player.shown("popUpgradeStation.btYes"));
    player.tap("popUpgradeStation.btCancel");

    // Raised behind the popup, so the next tap has to read the level afresh.
    saved().level.set(20);
    player.tap("btUpgrade");
    player.tap("popUpgradeStation.btYes");
    player.until("cat_st_pancake");
    player.wait(1s);
    player.tap("mcShop.bt_close");
    player.until("mcSelect.btUpgrade");
}

}  // namespace
}  // namespace zest
