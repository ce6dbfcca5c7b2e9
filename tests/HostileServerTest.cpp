/*
 * Gives the game malformed replies from a local server and checks that the lobby still opens with
 * the player's coins untouched. Each reply is served as the settings and the icon, and as the list
 * of games in one of its two rounds. In the other round a readable list leads the game on to the
 * icon.
 */
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

namespace zest {
namespace {

using HostileServer = GameTest;

std::string repeated(std::string_view piece, int times) {
    std::string text;
    while (times-- > 0) text += piece;
    return text;
}

// The save server has its own such tests, beside those of the mirror.
TEST_F(HostileServer, NoReplyOfTheMakersServerKeepsThePlayerFromTheLobby) {
    LoopbackServer server;
    player.options.settings.makerServer = server.url();
    startWith([](SavedGame& save) { save.punctaj.set(777); });
    player.shot(folder / "icon.png", 64, 40);
    const std::string png = folder.read("icon.png");
    // A PNG has 8 bytes of signature, then 4 of length and 4 of type, so width and height start at
    // byte 16. Both become 65536 here. The explicit count of 8 is needed because the literal
    // begins with a zero byte.
    constexpr std::size_t kSizeInPng = 16;
    const std::string vastPng = std::string(png).replace(kSizeInPng, 8, "\0\1\0\0\0\1\0\0", 8);
    const std::string feed = "<data><GAME><app><name>" + repeated("\xff\xc3", 100'000) + "</name><icon>" +
                             server.url() + "/icon.png</icon></app></GAME></data>";

    const LoopbackServer::Answer answers[] = {
        {repeated("<a>", 140'000) + repeated("</a>", 140'000)},
        {"<data><GAME>" + repeated("<a/>", 200'000) + "</GAME></data>"},
        {"<a><INTER><tip>-2147483648</tip></INTER></a>"},
        {std::string(3 << 20, '<')},
        {png.substr(0, png.size() / 2)},
        {vastPng},
        {.body = png, .cutShort = true},
    };
    for (const LoopbackServer::Answer& answer : answers) {
        for (const bool asIcon : {false, true}) {
            SCOPED_TRACE(testing::PrintToString(answer.body.substr(0, 24)));
            server.answer("/privatesettings/zestoriatarn/settings.xml", answer);
            server.answer("/moreGamesAndroid/vorn/moreGames.xml",
                          asIcon ? LoopbackServer::Answer{feed} : answer);
            server.answer("/icon.png", answer);
            start();
            player.wait(500ms);
            EXPECT_TRUE(player.reachable("btShop"));
            EXPECT_EQ(saved().punctaj.get(), 777);
        }
    }
    // Without this, the icon rounds would pass even if the game had never asked for the picture.
    EXPECT_THAT(player.journal.requests, testing::Contains("GET " + server.url() + "/icon.png"));
}

}  // namespace
}  // namespace zest
