/*
 * Plays the title screen from launch to lobby: signing in as a guest or with Facebook, choosing
 * between two sets of saved data, and probing the network. Within a test, a second launch starts
 * from what the first one left behind, which is how the tests see what is remembered. Where the
 * network matters, the probe address is pointed at a loopback server or at an address where nobody
 * answers.
 */
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

namespace zest {
namespace {

class Title : public GameTest {
protected:
    // The second press needs the dialog that the first one opens. Waiting for the pop-up to go
    // lets callers carry on once the sign-in is over.
    void logInWithFacebook() {
        press("bt_loginFB");
        press("localAccountDialog.btLogin");
        player.untilGone("popLogin");
    }

    /// Both sign-in buttons look as live as they are.
    void expectSignInLive(bool live) {
        for (const char* button : {"bt_login", "bt_loginFB"}) {
            EXPECT_EQ(player.clip(button).alpha(), live ? 1 : 0.5) << button;
        }
    }
};

TEST_F(Title, ANewGuestReachesTheLobbyAndIsRememberedWithTheSoundSwitch) {
    player.launch();
    EXPECT_EQ(player.until("bt_login").frame(), 1);
    EXPECT_FALSE(player.reachable("bt_play"));
    player.tap("bt_login");
    player.tap("btSound");
    EXPECT_TRUE(player.audio.musicPaused);
    pressPlay();
    EXPECT_EQ(vars()._idLog, "GuestTarn2");
    EXPECT_THAT(player.journal.views, testing::ElementsAre("home screen", "Start game", "Lobby"));
    EXPECT_EQ(player.find("fer_loading"), nullptr);

    player.launch();
    // Frame 2 in place of 1 tells that the guest was remembered, and the switch's frame and the
    // silent effects that the sound choice was too.
    EXPECT_EQ(player.until("bt_login").frame(), 2);
    EXPECT_EQ(player.clip("btSound").frame(), 2);
    EXPECT_EQ(player.audio.effectsVolume, 0);
    player.tap("btSound");
    EXPECT_FALSE(player.audio.musicPaused);
    EXPECT_EQ(player.audio.effectsVolume, 1);
}

TEST_F(Title, AFacebookLoginIsRememberedAndItsGameComesBackFromTheLocalServer) {
    player.launch();
    logInWithFacebook();
    pressPlay();
    saved().punctaj.set(4321);
    saveGame(vars());
    const std::string account = vars()._idLog;
    EXPECT_EQ(account, "100000000000001Restaurant");

    player.quit();
    // An empty store now lies under the account's name, so the 4321 found below cannot have been
    // read from that file.
    folder.write(account + ".json", "{}");
    player.launch();
    pressPlay();
    EXPECT_EQ(saved().punctaj.get(), 4321);
    EXPECT_EQ(saved().email.get(), "chef@example.com");
}

TEST_F(Title, AFailedLoginSaysWhyAndLeavesBothButtonsWorking) {
    player.launch();
    press("bt_loginFB");
    player.until("localAccountDialog");
    expectSignInLive(false);
    player.back();
    EXPECT_EQ(player.awaitText("popLogin.txtError"), "Error connecting to Facebook! Please try again.");
    expectSignInLive(true);

    vars().settings.probeAddress = LoopbackServer::kNobody;
    player.tap("bt_loginFB");
    EXPECT_THAT(player.awaitText("popLogin.txtError"), testing::HasSubstr("check your internet connection"));

    player.tap("bt_login");
    pressPlay();
    EXPECT_FALSE(vars()._loginBol);
}

TEST_F(Title, WhileTheNetworkIsAwaitedNeitherSignInButtonAnswersNorLooksAsIfItWould) {
    LoopbackServer server;
    server.answer("/", {.held = true});
    player.network.patience = 0s;
    player.launch();
    Clip& guest = player.until("bt_login");
    expectSignInLive(true);

    vars().settings.probeAddress = server.url() + "/";
    player.tap("bt_loginFB");
    // A held probe is given up after about five seconds, so at 4.8 the answer is still awaited and
    // the two taps that follow must do nothing.
    player.wait(4800ms);
    expectSignInLive(false);
    player.tap(guest);
    player.tap("bt_loginFB");
    EXPECT_TRUE(player.shown("popLogin"));

    EXPECT_THAT(player.awaitText("popLogin.txtError"), testing::HasSubstr("check your internet connection"));
    expectSignInLive(true);
    player.tap(guest);
    EXPECT_FALSE(player.shown("popLogin"));
}

TEST_F(Title, TheDataChoiceIsAskedUntilItIsConfirmed) {
    startWith([](SavedGame& save) { save.punctaj.set(77); });
    player.launch();
    logInWithFacebook();
    player.tap("keepData");
    player.tap("popLoadData.cancelBtn");
    // Cancelling settles nothing: play stays out of reach, and the next launch asks again without
    // another sign-in.
    EXPECT_FALSE(player.reachable("bt_play"));

    player.launch();
    press("useDataFB");
    player.tap("okBtn");

    player.launch();
    pressPlay();
    EXPECT_EQ(saved().punctaj.get(), 2000);
}

TEST_F(Title, AGuestWhoNeverPlayedIsNotOfferedAsAChoice) {
    player.launch();
    press("bt_login");
    player.launch();
    logInWithFacebook();
    EXPECT_TRUE(player.reachable("bt_play"));
}

TEST_F(Title, ADamagedProfileLeadsToSignInWithSound) {
    // The volumes are a word and a 9, and idFB is a bare number. Play still starts, as a guest,
    // with music on and effects at 1.
    folder.write("gamePlayTime.json", R"({"logFB":true,"idFB":7,"_guest":[],"_vol":"loud","_volE":9})");
    start();
    EXPECT_EQ(vars()._idLog, "GuestTarn2");
    EXPECT_FALSE(player.audio.musicPaused);
    EXPECT_EQ(player.audio.effectsVolume, 1);
}

TEST_F(Title, ASilentProbeHoldsTheTitleForFiveSeconds) {
    LoopbackServer server;
    server.answer("/", {.held = true});
    // Set before launch, so that the title's own first probe is the one held. It gives up between
    // 4.9 and 5.4 seconds, and no sound plays until then.
    player.options.settings.probeAddress = server.url() + "/";
    player.network.patience = 0s;
    player.launch();
    player.wait(4900ms);
    EXPECT_TRUE(player.shown("fer_loading"));
    EXPECT_THAT(player.journal.sounds, testing::IsEmpty());
    player.until("bt_login", 500ms);
    EXPECT_THAT(player.journal.sounds, testing::ElementsAre("fundal"));
}

TEST_F(Title, EvenAMissingPageShowsThatTheNetworkIsThere) {
    LoopbackServer server;
    player.options.settings.probeAddress = server.url() + "/missing";
    player.launch();
    logInWithFacebook();
    EXPECT_TRUE(vars()._loginBol);
}

TEST_F(Title, TheSettingsFileChoosesTheKindOfAdvertBreak) {
    const auto tip = [](const std::string& text) {
        return "<any><INTER><tip>" + text + "</tip></INTER></any>";
    };
    // asked is what the file leaves in _tipInterLoad, next the kind then found in _tipInter. A tip
    // of 3 with white space around it is used as 3; 0, 3rd and 99999999999, too big for a 32-bit
    // int, count as 0 and get the drawn 2. A file that breaks off gives 0 and 1, and a 404 gives 2
    // and 2 though its body says 1.
    const struct {
        LoopbackServer::Answer answer;
        int asked, next;
    } rows[] = {
        {{tip("1")}, 1, 1},     {{tip(" 3\n")}, 3, 3},        {{tip("0")}, 0, 2},     {{tip("3rd")}, 0, 2},
        {{"plain text"}, 0, 2}, {{tip("99999999999")}, 0, 2}, {{"<a><INTER>"}, 0, 1}, {{tip("1"), 404}, 2, 2},
    };
    LoopbackServer server;
    player.options.settings.makerServer = server.url();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.answer.body);
        server.answer("/privatesettings/zestoriatarn/settings.xml", row.answer);
        player.dice.next = {0.5};  // a drawn kind is 2
        player.launch();
        player.wait(11s);
        EXPECT_EQ(vars()._tipInterLoad, row.asked);
        EXPECT_EQ(vars()._tipInter, row.next);
    }
}

}  // namespace
}  // namespace zest
