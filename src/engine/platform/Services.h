#pragma once

#include <functional>
#include <string>

// The outside services, as the game's wrappers see them.

namespace zest {

enum class AdvertKind { Interstitial, SkippableVideo, NonSkippableVideo, RewardedVideo };
enum class AdvertReport { Loaded, FailedToLoad, Shown, Clicked, Finished, Closed };

/// An advert network. It loads adverts by itself, and reports on a later step, never inside a call.
class AdvertService {
public:
    using Listener = std::function<void(AdvertKind, AdvertReport)>;

    virtual ~AdvertService() = default;

    virtual void initialise(const std::string& key, Listener listener) = 0;
    virtual bool isLoaded(AdvertKind kind) const = 0;
    virtual void show(AdvertKind kind) = 0;
};

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    virtual void initialise(const std::string& trackingId) = 0;
    virtual void trackScreenView(const std::string& name) = 0;
};

struct Services {
    AdvertService& adverts;
    AnalyticsService& analytics;
};

}  // namespace zest
