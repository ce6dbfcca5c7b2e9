#pragma once

#include "platform/http/CurlHttp.h"

namespace zest {

/// The real network under a virtual clock. Time limits run on that clock, which would use them up before any
/// server could answer, so each step waits in real time for the requests that are open.
class PacedHttp final : public Http {
public:
    std::unique_ptr<HttpExchange> send(const HttpRequest& request) override;

    /// The longest that one step waits for one request. Zero lets a silent server time out at once.
    Duration patience = kStep;

private:
    CurlHttp _network;
};

}  // namespace zest
