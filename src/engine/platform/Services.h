#pragma once

#include <functional>
#include <optional>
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

struct SocialProfile {
    std::string id;
    std::string name;
    std::string email;  // empty if the network gives none
};

struct SocialPost {
    std::string title;
    std::string text;
    std::string link;
    std::string picture;  // its web address
};

/// A social network. It answers on a later step, never inside a call.
class SocialService {
public:
    using Outcome = std::function<void(bool succeeded)>;
    using ProfileHandler = std::function<void(const std::optional<SocialProfile>&)>;

    virtual ~SocialService() = default;

    /// False if this device does not have the service.
    virtual bool initialise(const std::string& appId) = 0;
    virtual bool isAuthenticated() const = 0;
    virtual void authenticate(const std::string& permission, Outcome onOutcome) = 0;
    virtual void requestProfile(const std::string& fields, ProfileHandler onProfile) = 0;
    virtual void share(const SocialPost& post, Outcome onOutcome) = 0;
};

struct RatingSetup {
    /// How much use the service waits for before it prompts by itself.
    struct Conditions {
        int launches = 0;
        int events = 0;
        int days = 0;
    };

    std::string storeId;
    std::string title;
    std::string message;
    std::string rateLabel;
    std::string laterLabel;
    std::string neverLabel;
    Conditions conditions;
};

enum class RatingReport { Shown, Rate, Later, Never, NetworkUnavailable };

/// The app store's rating prompt.
class RatingService {
public:
    using Listener = std::function<void(RatingReport)>;

    virtual ~RatingService() = default;

    /// False if this device does not have the service.
    virtual bool initialise(const RatingSetup& setup, Listener listener) = 0;
    virtual void show(const std::string& title, const std::string& message) = 0;
};

struct Services {
    AdvertService& adverts;
    AnalyticsService& analytics;
    SocialService& social;
    RatingService& rating;
};

}  // namespace zest
