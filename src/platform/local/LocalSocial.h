#pragma once

#include "engine/core/Owner.h"
#include "engine/platform/Services.h"

namespace zest {

/// Stands in for Facebook with one account that lives on this device. Its posts go nowhere.
class LocalSocial final : public SocialService, private Owner {
public:
    explicit LocalSocial(Runtime& runtime) : Owner(runtime) {}

    bool initialise(const std::string&) override { return true; }
    bool isAuthenticated() const override { return _authenticated; }
    void authenticate(const std::string& permission, Outcome onOutcome) override;
    void requestProfile(const std::string& fields, ProfileHandler onProfile) override;
    void share(const SocialPost& post, Outcome onOutcome) override;

private:
    bool _authenticated = false;
};

}  // namespace zest
