#include "platform/http/CurlHttp.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <future>
#include <thread>

#include "support/ScratchFolder.h"

namespace zest {
namespace {

/// Talks to a real server on the loopback address.
class RealHttp : public testing::Test {
protected:
    using Request = httplib::Request;
    using Response = httplib::Response;

    RealHttp() {
        setenv("no_proxy", "127.0.0.1", 1);
        _server.Get("/hello",
                    [](const Request&, Response& reply) { reply.set_content("hello", "text/plain"); });
        _server.Get("/to", [](const Request& request, Response& reply) {
            reply.set_redirect(request.get_param_value("url"));
        });
        _server.Get("/loop", [](const Request&, Response& reply) { reply.set_redirect("/loop"); });
        _server.Get("/silent", [this](const Request&, Response&) { _ended.wait(); });
        _server.Post("/echo", [](const Request& request, Response& reply) {
            reply.set_content(request.get_header_value("Content-Type") + request.body, "text/plain");
        });
        site = "http://127.0.0.1:" + std::to_string(_server.bind_to_any_port("127.0.0.1"));
        _serving = std::thread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) std::this_thread::yield();
    }

    ~RealHttp() override {
        _end.set_value();
        _server.stop();
        _serving.join();
    }

    HttpReply fetch(const HttpRequest& request) {
        const auto exchange = http.send(request);
        for (;; std::this_thread::yield()) {
            if (const auto reply = exchange->poll()) return *reply;
        }
    }

    CurlHttp http;
    std::string site;

private:
    httplib::Server _server;
    std::promise<void> _end;
    std::shared_future<void> _ended = _end.get_future();
    std::thread _serving;
};

TEST_F(RealHttp, GetsThroughARedirectAndPostsRawBytes) {
    const HttpReply got = fetch({.url = site + "/to?url=/hello", .sizeLimit = 5});
    EXPECT_TRUE(got.ok);
    EXPECT_EQ(got.body, "hello");

    const std::string bytes = std::string("\0\r\n\xff", 4) + std::string(200'000, 'x');
    EXPECT_TRUE(fetch({site + "/echo", bytes, "image/png"}).body == "image/png" + bytes);
}

TEST_F(RealHttp, EveryKindOfFailureGivesAReplyThatIsNotOk) {
    const ScratchFolder folder;
    folder.write("secret", "secret");
    const HttpRequest requests[] = {
        {.url = site + "/missing"},
        {.url = site + "/loop"},
        {.url = site + "/hello", .sizeLimit = 4},
        {.url = site + "/silent", .timeLimit = 50ms},
        {.url = "file://" + folder / "secret"},
        {.url = site + "/to?url=file://" + folder / "secret"},
        {.url = "http://127.0.0.1:1/"},
        {.url = ""},
    };
    for (const HttpRequest& request : requests) {
        const HttpReply reply = fetch(request);
        EXPECT_FALSE(reply.ok) << request.url;
        EXPECT_EQ(reply.body, "") << request.url;
    }
}

TEST_F(RealHttp, ASilentServerHoldsUpNeitherOtherRequestsNorAbandoning) {
    const auto waiting = http.send({.url = site + "/silent", .timeLimit = 1h});
    EXPECT_FALSE(waiting->poll());
    EXPECT_TRUE(fetch({.url = site + "/hello"}).ok);
    EXPECT_FALSE(waiting->poll());
}

}  // namespace
}  // namespace zest
