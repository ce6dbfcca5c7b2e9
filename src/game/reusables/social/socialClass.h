#pragma once

#include "engine/core/Emitter.h"
#include "game/reusables/VarClass.h"

namespace zest {

/// The game's only contact with Facebook. Each call is answered by exactly one event, after it has returned,
/// also on a device that has no such service.
class socialClass final : public Emitter {
public:
    static constexpr std::string_view kLoginSuccess = "loginSuccess";
    static constexpr std::string_view kLoginFail = "loginFail";
    static constexpr std::string_view kSuccessShare = "successShare";
    static constexpr std::string_view kCancelShare = "cancelShare";

    socialClass(Owner* parent, VarClass& vars);

    /// On success the player is this device's Facebook player, in this run and the following ones.
    void loginFacebook();
    /// `imagePath` is the web address of the picture to post.
    void facebookShareDialog(const std::string& imagePath);

private:
    void requestProfile();
    void finishLogin(const std::optional<SocialProfile>& profile);
    void remember(const SocialProfile& profile);
    std::string storePage() const;

    VarClass& _vars;
    SocialService& _service;
    bool _available;
    bool _loggingIn = false;
};

}  // namespace zest
