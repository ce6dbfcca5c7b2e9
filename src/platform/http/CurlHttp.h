#pragma once

#include <memory>

#include "engine/platform/Http.h"

namespace zest {

/// Real HTTP and HTTPS through libcurl, without ever blocking. Certificates are checked, and no address or
/// redirect can lead to another protocol.
class CurlHttp final : public Http {
public:
    std::unique_ptr<HttpExchange> send(const HttpRequest& request) override;
};

}  // namespace zest
