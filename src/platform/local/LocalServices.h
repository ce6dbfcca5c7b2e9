#pragma once

#include "platform/local/LocalAdverts.h"
#include "platform/local/LocalRating.h"
#include "platform/local/LocalSocial.h"
#include "platform/local/TraceAnalytics.h"

namespace zest {

/// A stand-in for each outside service, so that every flow plays with nothing set up.
class LocalServices {
public:
    explicit LocalServices(Runtime& runtime) : _adverts(runtime), _social(runtime), _rating(runtime) {}

    Services services() { return {_adverts, _analytics, _social, _rating}; }

private:
    LocalAdverts _adverts;
    TraceAnalytics _analytics;
    LocalSocial _social;
    LocalRating _rating;
};

}  // namespace zest
