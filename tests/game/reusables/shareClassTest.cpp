/*
 * Follows a dish from the end of the day to the share dialog, against a web server on the same
 * machine. The fixture points the connection probe and the upload at that server, and each test
 * sets its answers before tapping share. The address of the picture in the dialog tells whether an
 * upload succeeded, and the number of posts tells how often one was sent. Coins are measured from
 * just before the popup opens.
 */
#include "support/LoopbackServer.h"
#include "support/StationTest.h"

namespace zest {
namespace {

using testing::Contains;
using testing::IsEmpty;

constexpr const char* kUpload = "/shareFB/upload.php";

class Sharing : public StationTest {
protected:
    Sharing() {
        server.answer("/probe", {});
        player.options.settings.probeAddress = server.url() + "/probe";
        player.options.settings.makerServer = server.url();
    }

    void serveAndOpen() {
        startTutorialAt(Station::Food);
        cook.followArrow();
        cook.serve();
        // Read after serving but before the day is closed. The burger is paid on leaving
        // popEndDay, so it shows up in earned() only then.
        coinsBefore = saved().punctaj.get();
        player.tap("popEndDay.bt_share");
    }

    std::string share(const std::string& answer) {
        player.tap("popUpShare.bt_share");
        return answerDialog(answer);
    }

    /// Gives the address of the picture that the dialog has fetched.
    std::string answerDialog(const std::string& answer) {
        press("localShareDialog." + answer, 21s);
        player.wait(100ms);
        // Relies on the picture being the latest request, for which the short wait above leaves
        // time.
        return player.journal.requests.back().substr(std::string_view{"GET "}.size());
    }

    std::string goodReply() const {
        return "base=" + server.url().substr(std::string_view{"http://"}.size()) + "%2Fkept&filename=7.png";
    }

    int earned() const { return saved().punctaj.get() - coinsBefore; }

    LoopbackServer server;
    int coinsBefore = 0;
};

TEST_F(Sharing, UploadsOnceAndPaysOnceForAFinishedPost) {
    server.answer(kUpload, {.body = goodReply()});
    serveAndOpen();

    EXPECT_EQ(share("btCancel"), server.url() + "/kept/7.png");
    EXPECT_EQ(earned(), 0);
    EXPECT_EQ(share("btPost"), server.url() + "/kept/7.png");
    // The cancelled attempt already sent the picture, and the second one shows the same address
    // without posting again.
    ASSERT_EQ(server.posts(kUpload).size(), 1U);
    EXPECT_EQ(server.posts(kUpload).front().contentType, "application/octet-stream");
    EXPECT_THAT(player.journal.views, Contains("Share Fast Food"));
    EXPECT_EQ(player.clip("txtPunctaj").text(), std::to_string(coinsBefore + 30));
    onDisk([this](const SavedGame& save) { EXPECT_EQ(save.punctaj.get(), coinsBefore + 30); });

    player.tap("popUpShare.bt_share");
    player.wait(1s);
    EXPECT_FALSE(player.shown("localShareDialog"));
    player.tap("popUpShare.bt_exit");
    player.tap("popEndDay.bt_exit");
    EXPECT_EQ(earned(), 30 + 30) << "the post and the burger";
}

TEST_F(Sharing, AFailedUploadOffersTheIconAndIsTriedAgain) {
    // An error status, a page that is no reply, a reply without a file name and one with an empty
    // base. Each must lead to the icon, and the next tap must try the upload again.
    const LoopbackServer::Answer failures[] = {{.status = 500},
                                               {.body = "<html>Oops</html>"},
                                               {.body = "base=there"},
                                               {.body = "base=&filename=7.png"}};
    const std::string icon = server.url() + "/shareFB/icon_restaurant.png";
    serveAndOpen();
    for (const auto& failure : failures) {
        server.answer(kUpload, failure);
        EXPECT_EQ(share("btCancel"), icon) << failure.body;
    }

    server.answer(kUpload, {.held = true});
    player.tap("popUpShare.bt_share");
    // Patience is cut to nothing only when the post is under way, so that it is the upload that
    // gives up and not the probe before it.
    player.waitFor([this] { return player.journal.requests.back().starts_with("POST"); }, "the upload");
    player.network.patience = 0s;
    EXPECT_EQ(answerDialog("btCancel"), icon) << "a server that never answers";

    server.answer(kUpload, {.body = goodReply()});
    player.network.patience = kStep;
    EXPECT_EQ(share("btPost"), server.url() + "/kept/7.png");
}

TEST_F(Sharing, WithoutAConnectionItShowsANoticeAndUploadsNothing) {
    serveAndOpen();
    player.network.patience = 1ms;
    for (const auto& probe : {LoopbackServer::Answer{.status = 503}, {.held = true}}) {
        server.answer("/probe", probe);
        player.tap("popUpShare.bt_share");
        player.until("popUpShare.mcErr", 5.1s);
        player.tap("popUpShare.bt_exit");
        // The popup is already closed when the probe recovers, so neither the notice nor an upload
        // may follow from it.
        server.answer("/probe", {});  // too late
        player.wait(1s);
        EXPECT_FALSE(player.shown("popUpShare.mcErr"));
    }
    EXPECT_THAT(server.posts(kUpload), IsEmpty());
    EXPECT_EQ(player.clip("popUpShare.bt_share").alpha(), 1);
}

TEST_F(Sharing, ACustomerWhoLeftHasNoDishToShare) {
    startAt(Station::Food);
    // Nobody is served, so the day ends by itself when the customer leaves, for which the limit of
    // 151 s allows.
    press("popEndDay.bt_share", 151s);
    EXPECT_EQ(player.clip("popUpShare").frame(), 11);
    EXPECT_FALSE(player.shown("popUpShare.bt_share"));
    player.tap("popUpShare.bt_exit");
    EXPECT_FALSE(player.shown("popUpShare"));
}

}  // namespace
}  // namespace zest
