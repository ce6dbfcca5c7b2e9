/*
 * Runs an HTTP server on a thread of its own and lets a test script it while requests are in
 * progress. Each GET or POST is answered from a table kept by path, and a POST is noted before it
 * is answered. The test's thread and the handlers share the tables under one mutex, and a
 * condition variable wakes the requests that are held.
 */
#include "support/LoopbackServer.h"

#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace zest {

struct LoopbackServer::Running {
    void note(const httplib::Request& request, const httplib::ContentReader& read) {
        std::string body;
        read([&body](const char* bytes, std::size_t count) {
            body.append(bytes, count);
            return true;
        });
        httplib::Params fields;
        httplib::detail::parse_query_text(body, fields);
        // Taken only after the body has been read, so a slow client does not block the other
        // requests or the test.
        const std::scoped_lock lock{mutex};
        posts[request.path].push_back(
            {request.get_header_value("Content-Type"), body, {fields.begin(), fields.end()}});
    }

    void reply(const std::string& path, httplib::Response& response) {
        std::unique_lock lock{mutex};
        // An unknown path gets a 404 entry of its own. Map entries do not move, so the reference
        // stays good during the wait below, and answer() changes the very entry that is being
        // watched.
        const Answer& answer = answers.try_emplace(path, Answer{.status = 404}).first->second;
        changed.wait(lock, [&] { return !answer.held || ending; });
        // A redirect wins over the status, the body and the cut.
        if (!answer.redirect.empty()) return response.set_redirect(answer.redirect);
        response.status = answer.status;
        if (!answer.cutShort) return response.set_content(answer.body, "text/plain");
        // A body of 5 bytes is announced as 105; returning false after those 5 ends the
        // connection. The lambda has its own copy of the body because it runs after the lock is
        // released.
        response.set_content_provider(
            answer.body.size() + 100, "text/plain",
            [body = answer.body](std::size_t, std::size_t, httplib::DataSink& sink) {
                sink.write(body.data(), body.size());
                return false;
            });
    }

    httplib::Server server;
    std::thread serving;
    std::string url;

    // Guards the two tables and `ending`, which handlers use from the server's worker threads.
    std::mutex mutex;
    std::condition_variable changed;
    std::map<std::string, Answer> answers;
    std::map<std::string, std::vector<Post>> posts;
    bool ending = false;
};

LoopbackServer::LoopbackServer() : _running(std::make_unique<Running>()) {
    Running& running = *_running;
    running.server.Get(".*", [&running](const httplib::Request& request, httplib::Response& response) {
        running.reply(request.path, response);
    });
    running.server.Post(".*", [&running](const httplib::Request& request, httplib::Response& response,
                                         const httplib::ContentReader& read) {
        running.note(request, read);
        running.reply(request.path, response);
    });
    // With one request to a connection, no idle connection keeps a worker busy when the server
    // stops.
    running.server.set_keep_alive_max_count(1);
    running.url = "http://127.0.0.1:" + std::to_string(running.server.bind_to_any_port("127.0.0.1"));
    // The port is bound before this, so the address is known before the thread starts. The wait
    // below lets clients and the destructor's stop() find the server running.
    running.serving = std::thread([&running] { running.server.listen_after_bind(); });
    while (!running.server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    {
        const std::scoped_lock lock{_running->mutex};
        // Held requests must be released before the join: their handlers would otherwise wait for
        // ever, and the serving thread with them.
        _running->ending = true;
    }
    _running->changed.notify_all();
    _running->server.stop();
    _running->serving.join();
}

const std::string& LoopbackServer::url() const {
    return _running->url;
}

void LoopbackServer::answer(const std::string& path, Answer answer) {
    const std::scoped_lock lock{_running->mutex};
    _running->answers[path] = std::move(answer);
    _running->changed.notify_all();
}

std::vector<LoopbackServer::Post> LoopbackServer::posts(const std::string& path) const {
    const std::scoped_lock lock{_running->mutex};
    // Returns a copy, which the caller can read without the lock. A path that got no posts gives
    // an empty list.
    return _running->posts[path];
}

}  // namespace zest
