/*
 * Sends requests to a loopback server and checks the replies: redirects and posts that work,
 * failures that come back as an empty reply that is not ok, and a silent server that holds up
 * nothing else.
 */
#include "platform/http/CurlHttp.h"
#include "support/LoopbackServer.h"

#include <gtest/gtest.h>

#include <thread>

#include "support/ScratchFolder.h"

namespace zest {
namespace {

/// Talks to a real server on the loopback address.
class RealHttp : public testing::Test {
protected:
    RealHttp() {
        // Keeps a proxy named in the environment from being asked for the loopback address.
        setenv("no_proxy", "127.0.0.1", 1);
        server.answer("/hello", {"hello"});
        server.answer("/silent", {.held = true});
    }

    HttpReply fetch(const HttpRequest& request) {
        const auto exchange = http.send(request);
        for (;; std::this_thread::yield()) {
            if (const auto reply = exchange->poll()) return *reply;
        }
    }

    // Declared before site, which takes its address, and before http, which is therefore destroyed
    // while the server still stands.
    LoopbackServer server;
    const std::string site = server.url();
    CurlHttp http;
};

TEST_F(RealHttp, GetsThroughARedirectAndPostsRawBytes) {
    server.answer("/moved", {.redirect = "/hello"});
    // The limit equals the length of hello, so a body may fill it exactly; with 4 the same page
    // fails in the next test.
    const HttpReply got = fetch({.url = site + "/moved", .sizeLimit = 5});
    EXPECT_TRUE(got.ok);
    EXPECT_EQ(got.body, "hello");

    const std::string bytes = std::string("\0\r\n\xff", 4) + std::string(200'000, 'x');
    EXPECT_TRUE(fetch({site + "/hello", bytes, "image/png"}).ok);
    const LoopbackServer::Post post = server.posts("/hello").at(0);
    EXPECT_EQ(post.contentType, "image/png");
    EXPECT_TRUE(post.body == bytes);
}

TEST_F(RealHttp, EveryKindOfFailureGivesAReplyThatIsNotOk) {
    const ScratchFolder folder;
    folder.write("secret", "secret");
    server.answer("/loop", {.redirect = "/loop"});
    server.answer("/toFile", {.redirect = "file://" + folder / "secret"});
    const HttpRequest requests[] = {
        {.url = site + "/missing"},
        {.url = site + "/loop"},
        {.url = site + "/hello", .sizeLimit = 4},
        {.url = site + "/silent", .timeLimit = 50ms},
        {.url = "file://" + folder / "secret"},
        {.url = site + "/toFile"},
        {.url = LoopbackServer::kNobody},
        {.url = ""},
    };
    for (const HttpRequest& request : requests) {
        const HttpReply reply = fetch(request);
        EXPECT_FALSE(reply.ok) << request.url;
        EXPECT_EQ(reply.body, "") << request.url;
    }
}

TEST_F(RealHttp, ASilentServerHoldsUpNeitherOtherRequestsNorAbandoning) {
    // With an hour to go, the test can only end soon if dropping the exchange does not wait for
    // its reply.
    const auto waiting = http.send({.url = site + "/silent", .timeLimit = 1h});
    EXPECT_FALSE(waiting->poll());
    EXPECT_TRUE(fetch({.url = site + "/hello"}).ok);
    EXPECT_FALSE(waiting->poll());
}

}  // namespace
}  // namespace zest
