#pragma once

#include "engine/core/Log.h"
#include "engine/platform/Services.h"

namespace zest {

/// Stands in for an analytics service with a line in the log for each screen view.
class TraceAnalytics final : public AnalyticsService {
public:
    void initialise(const std::string&) override {}
    void trackScreenView(const std::string& name) override { logLine("screen view: " + name); }
};

}  // namespace zest
