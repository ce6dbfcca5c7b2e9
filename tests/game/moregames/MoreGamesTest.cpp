/*
 * Serves a feed from a loopback server, launches the app against it, and checks which tiles get a
 * name, an icon and a link that can be followed. The feeds are one held back, one mixing good and
 * unacceptable entries, and one cut off in the middle.
 */
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

namespace zest {
namespace {

using testing::ElementsAre;

constexpr const char* kFeed = "/moreGamesAndroid/vorn/moreGames.xml";
constexpr std::array kTiles = {"mc_0", "mc_1", "mc_2", "mc_3", "mc_4", "mcBanner"};

class MoreGames : public GameTest {
protected:
    /// Starts the app, and brings the screen that nothing else shows to the front.
    void open(const LoopbackServer::Answer& feed) {
        // The answer and the server's address are set before the launch, so that they are in place
        // when the app asks for the feed.
        server.answer(kFeed, feed);
        player.options.settings.makerServer = server.url();
        player.launch();
        player.wait(5200ms);
        screen().setVisible(true);
        screen().raise();
    }

    Clip& screen() const { return *vars()._moreGames; }

    // Counts the pictures placed in each tile, in the order of kTiles with the banner last. A tile
    // without a picture counts 0.
    std::vector<std::size_t> icons() const {
        std::vector<std::size_t> counts;
        for (const char* tile : kTiles) counts.push_back(screen()[tile]["mc"].children().size());
        return counts;
    }

    LoopbackServer server;
};

TEST_F(MoreGames, ASilentServerGivesWayToThePackagedFeed) {
    // With no patience and an answer that is held back, the request is given up at once.
    player.network.patience = 0s;
    open({.held = true});
    EXPECT_THAT(icons(), testing::Each(1u));
    EXPECT_EQ(screen()["mc_0.txtNume"].text(), "Pancake Tower");
    player.tap(screen()["mcBanner"]);
    EXPECT_THAT(player.journal.links, ElementsAre("https://example.com/games/picnicparade"));
}

TEST_F(MoreGames, ARemoteFeedIsFollowedOnlyToTheWebAndTheStore) {
    player.launch();
    player.shot(folder / "icon.png", 32, 20);
    server.answer("/icon.png", {folder.read("icon.png")});
    server.answer("/broken.png", {"\x89PNG"});
    const auto entry = [](const std::string& link, const std::string& icon) {
        return "<app><name>Game</name><link>" + link + "</link><icon>" + icon + "</icon></app>";
    };
    open({"<data><GAME>" + entry("market://details?id=a", server.url() + "/icon.png") +
          entry("file:///etc/passwd", "file://" + folder / "icon.png") +
          entry("https://example.com/b", server.url() + "/broken.png") + "</GAME></data>"});

    // The first entry is good throughout. The second has a file link and a file icon, and both are
    // ignored. The third keeps its link although its picture cannot be decoded.
    EXPECT_THAT(icons(), ElementsAre(1, 0, 0, 0, 0, 0));
    EXPECT_THAT(player.journal.requests, testing::Each(testing::StartsWith("GET http")));
    for (const char* tile : kTiles) player.tap(screen()[tile]);
    EXPECT_THAT(player.journal.links, ElementsAre("market://details?id=a", "https://example.com/b"));
}

TEST_F(MoreGames, ABrokenFeedLeavesTheTilesEmpty) {
    // The text ends inside the first name, and not even that half name may appear on a tile.
    open({"<data><GAME><app><name>Half"});
    EXPECT_THAT(icons(), testing::Each(0u));
    EXPECT_EQ(screen()["mc_0.txtNume"].text(), "");
}

}  // namespace
}  // namespace zest
