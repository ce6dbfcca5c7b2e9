/*
 * Walks through launching, pressing back, leaving and going to the background, and checks the exit
 * popup and what has been written to disk.
 */
#include "support/GameTest.h"

namespace zest {
namespace {

using Launcher = GameTest;

TEST_F(Launcher, BackOpensAndClosesTheExitPopup) {
    player.launch();
    player.back();  // while the title loads there is nothing to leave
    EXPECT_FALSE(player.shown("popExit"));

    start();
    player.back();
    player.tap("popExit.btCancel");
    EXPECT_FALSE(player.shown("popExit"));

    player.back();
    EXPECT_TRUE(player.shown("popExit"));
    // With the popup open, back cancels it instead of leaving the app.
    player.back();
    EXPECT_FALSE(player.shown("popExit"));
    EXPECT_TRUE(vars()._bolExit);
}

TEST_F(Launcher, LeavingAndGoingToTheBackgroundSaveTheGame) {
    startWith();
    saved().punctaj.set(11);
    player.setInFront(false);
    EXPECT_EQ(player.audio.masterVolume, 0);
    EXPECT_FALSE(player.device.awake);
    onDisk([](const SavedGame& save) { EXPECT_EQ(save.punctaj.get(), 11); });

    player.setInFront(true);
    EXPECT_EQ(player.audio.masterVolume, 1);
    // A value different from the first shows that leaving through btYes saves again, rather than
    // the earlier save being read back.
    saved().punctaj.set(22);
    player.back();
    player.tap("popExit.btYes");
    EXPECT_FALSE(player.running());
    onDisk([](const SavedGame& save) { EXPECT_EQ(save.punctaj.get(), 22); });
}

}  // namespace
}  // namespace zest
