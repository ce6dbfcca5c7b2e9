#pragma once

#include "engine/core/Owner.h"
#include "engine/platform/Settings.h"

namespace zest {

/// Finds out within five seconds whether the network can be reached, by fetching a public web page. Even
/// "not found" will do, but not a server error, which is what a proxy with no way out answers.
inline void checkURL(Owner& owner, const Settings& settings, std::function<void(bool online)> onOutcome) {
    constexpr int kLargestPage = 16 << 20;
    constexpr int kLastClientError = 499;
    const HttpRequest probe{.url = settings.probeAddress,
                            .timeLimit = 5s,
                            .sizeLimit = kLargestPage,
                            .highestStatus = kLastClientError};
    owner.request(probe,
                  [onOutcome = std::move(onOutcome)](const auto& page) { onOutcome(page.has_value()); });
}

}  // namespace zest
