#pragma once

#include "engine/platform/Services.h"

namespace zest {

class Runtime;

/// Stands in for the app store's rating prompt. It shows only when asked to, and leads to no store.
class LocalRating final : public RatingService {
public:
    explicit LocalRating(Runtime& runtime) : _runtime(runtime) {}

    bool initialise(const RatingSetup& setup, Listener listener) override;
    void show(const std::string& title, const std::string& message) override;

private:
    Runtime& _runtime;
    RatingSetup _setup;
    Listener _listener;
};

}  // namespace zest
