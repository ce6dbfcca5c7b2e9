/*
 * Drives the game through the text commands and checks the JSON that comes back. The first test
 * plays from the launch to the lobby, the second feeds in lines that must be refused without
 * touching the game, and the third fixes which clip a path means when several share a name.
 */
#include "drive/Commands.h"

#include "engine/core/JsonText.h"
#include "support/GameTest.h"

namespace zest {
namespace {

class Drive : public GameTest {
protected:
    Json ask(const std::string& line) { return Json::parse(runCommand(player, line)); }

    void run(std::initializer_list<const char*> lines) {
        // The reply is compared as exact text, so a command that reports anything more than
        // success has to go through ask().
        for (const char* line : lines) ASSERT_EQ(runCommand(player, line), R"({"ok":true})") << line;
    }
};

TEST_F(Drive, PlaysIntoTheLobbyAndReportsWhatItFinds) {
    player.launch();
    run({"until bt_login"});
    const Json covered = ask("clip bt_play");
    EXPECT_EQ(covered["shown"], true);
    // The login popup lies over the button, so it is shown but cannot be pressed.
    EXPECT_EQ(covered["reachable"], false);
    EXPECT_EQ(covered["bounds"], Json({388, 492, 636, 584}));
    EXPECT_EQ(ask("tree popLogin")["tree"].back(),
              Json({{"name", "txtError"}, {"frame", 1}, {"shown", false}}));
    EXPECT_EQ(ask("log")["views"], Json({"home screen", "Start game"}));

    // The press at 512, 536 falls within the bounds read above, 388 to 636 across and 492 to 584
    // down, so it hits bt_play by position once the popup is gone.
    run({"tap popLogin.bt_login", "skip 48", "adverts watch", "down 512 536", "up", "until mcPunctaj 5000"});
    // Only the new view is listed: reading the log also empties it.
    EXPECT_EQ(ask("log")["views"], Json({"Lobby"}));
    EXPECT_EQ(ask("clip mcPunctaj.txtPunctaj")["text"], "2000");
    EXPECT_EQ(ask("saved")["saved"]["day"], 12);
    const Json state = ask("state")["state"];
    EXPECT_EQ(state["_videoBol"], true);
    EXPECT_EQ(state["_arrTimpAparitieLevel"], Json({60, 55, 50, 45, 40}));
    EXPECT_EQ(state["_arrPretStatii"][0], Json({"owned", 3500, 4500, 6500, 7900}));

    run({"quit"});
    EXPECT_FALSE(player.running());
}

TEST_F(Drive, ALineThatCannotBeCarriedOutIsRefusedAndChangesNothing) {
    player.launch();
    run({"until bt_login"});
    const Date before = player.device.now;
    for (const char* line :
         {"", "fly", "wait", "wait soon", "wait -1", "wait nan", "wait 5 5", "down 1", "quit now",
          "tap bt_play", "tap nothing", "tap .", "clip popLogin.nothing", "drag bt_login nothing",
          "until bt_play 0", "adverts all", "saved", "shot /dev/null/stage.png", "tap \xff"}) {
        // The last line holds a byte that is not valid UTF-8, and the refusal must still parse as
        // JSON.
        const Json reply = ask(line);
        EXPECT_EQ(reply["ok"], false) << line;
        EXPECT_TRUE(reply["error"].is_string()) << line;
    }
    // Neither the waits nor the incomplete "down 1" may have had a partial effect on the clock or
    // the pointer.
    EXPECT_EQ(player.device.now, before);
    EXPECT_FALSE(player.runtime().pointer().isDown());
}

TEST_F(Drive, APathStartsAtTheTopmostShownClipOfThatName) {
    player.launch();
    player.until("bt_login");
    Clip& layer = player.runtime().systemLayer();
    layer.add("popExit");
    Clip& middle = layer.add("popExit");
    layer.add("popExit").setVisible(false);
    middle["btYes"].setVisible(false);
    // The last popup added is on top but hidden, so the middle one is taken. Its button is hidden
    // too and is still found: only the first name of a path has to be showing.
    EXPECT_EQ(player.find("popExit.btYes"), &middle["btYes"]);
}

}  // namespace
}  // namespace zest
