/*
 * Runs the Facebook login and the share dialog, and turns the service's callbacks into events.
 * Every login ends in finishLogin(), whether it fails early or goes through authentication and the
 * profile request. `_loggingIn` is set at the start and cleared there, so a second report is
 * dropped. The player is stored before `kLoginSuccess` goes out, so listeners can already read the
 * new identity.
 */
#include "game/reusables/social/socialClass.h"

#include "engine/core/Form.h"

namespace zest {

socialClass::socialClass(Owner* parent, VarClass& vars)
    : Emitter(parent),
      _vars(vars),
      _service(vars.services.social),
      _available(_service.initialise(vars.settings.facebookAppId)) {}

void socialClass::loginFacebook() {
    _loggingIn = true;
    if (!_available) {
        // Delayed even with nothing to wait for, so that the event never arrives inside the
        // caller's own call.
        after(0s, [this] { finishLogin(std::nullopt); });
    } else if (_service.isAuthenticated()) {
        _vars._loginBol = true;
        requestProfile();
    } else {
        _service.authenticate("public_profile", [this](bool loggedIn) {
            if (!loggedIn) return finishLogin(std::nullopt);
            requestProfile();
        });
    }
}

void socialClass::requestProfile() {
    _service.requestProfile("email", [this](const auto& profile) { finishLogin(profile); });
}

void socialClass::finishLogin(const std::optional<SocialProfile>& profile) {
    // A report that nobody is waiting for must not change who is playing.
    if (!std::exchange(_loggingIn, false)) return;
    // An empty id counts as a failure, since `_idLog` would otherwise be the bare suffix, the same
    // for every such player.
    if (!profile || profile->id.empty()) return dispatch(kLoginFail);
    remember(*profile);
    dispatch(kLoginSuccess);
}

void socialClass::remember(const SocialProfile& profile) {
    _vars._idLog = profile.id + "Restaurant";
    _vars._loginBol = true;
    DeviceProfile& device = _vars._gamePlay;
    device.idFB.set(_vars._idLog);
    device.nameLog.set(profile.name);
    device.logFB.set(true);
    device.email.set(profile.email);
}

void socialClass::facebookShareDialog(const std::string& imagePath) {
    if (!_available) {
        after(0s, [this] { dispatch(kCancelShare); });
        return;
    }
    _service.share(
        {.title = "Zestoria", .text = "This is my design. ", .link = storePage(), .picture = imagePath},
        [this](bool posted) { dispatch(posted ? kSuccessShare : kCancelShare); });
}

std::string socialClass::storePage() const {
    constexpr const char* kCampaign =
        "utm_source=facebook&utm_medium=facebook&utm_term=facebook&utm_content=facebook&utm_campaign="
        "facebook";
    const Settings& settings = _vars.settings;
    // Encoding escapes the & and = inside the campaign text, which keeps it a single `referrer`
    // value instead of several parameters of the link.
    return "https://" + settings.storeHost + "/store/apps/details?" +
           encodeForm({{"id", settings.storeId}, {"referrer", kCampaign}});
}

}  // namespace zest
