#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Time.h"

namespace zest {

struct HttpRequest {
    std::string url;
    std::optional<std::string> body;  // makes it a POST
    std::string contentType;          // of the body
    Duration timeLimit = 10s;         // on the game clock
    std::size_t sizeLimit = 1 << 20;  // of the reply's body
    int highestStatus = 299;          // that still counts as a success
};

struct HttpReply {
    bool ok = false;  // the whole body came, within the size limit, with a status of success
    std::string body;
};

/// A request under way. Destroying it abandons the request.
class HttpExchange {
public:
    virtual ~HttpExchange() = default;

    /// Never blocks. Gives the reply once there is one, and is not called again after that.
    virtual std::optional<HttpReply> poll() = 0;
};

class Http {
public:
    virtual ~Http() = default;

    virtual std::unique_ptr<HttpExchange> send(const HttpRequest& request) = 0;
};

}  // namespace zest
