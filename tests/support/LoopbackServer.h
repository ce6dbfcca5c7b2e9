#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zest {

/// A real HTTP server on the loopback address that answers as it is told and notes what is posted to it.
/// A path that it has not been told about is not found.
class LoopbackServer {
public:
    struct Answer {
        std::string body;
        int status = 200;
        bool cutShort = false;  // it promises more than the body, then hangs up
        bool held = false;      // nothing is sent until the path is given another answer
        std::string redirect;   // where it sends the client instead
    };

    struct Post {
        std::string contentType;
        std::string body;
        std::map<std::string, std::string> fields;
    };

    LoopbackServer();
    ~LoopbackServer();

    /// An address at which no server listens.
    static constexpr const char* kNobody = "http://127.0.0.1:1";

    const std::string& url() const;
    void answer(const std::string& path, Answer answer);
    std::vector<Post> posts(const std::string& path) const;

private:
    struct Running;

    std::unique_ptr<Running> _running;
};

}  // namespace zest
