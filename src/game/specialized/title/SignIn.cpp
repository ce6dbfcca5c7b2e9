/*
 * Settles whether a guest or a Facebook account is playing and opens that player's saved game. The
 * constructor restores a remembered Facebook login, and `checkLoadPop` then finishes at once, asks
 * which data to keep, or shows the login popup. Each successful path ends in `finish`, which opens
 * the store named by `_idLog` before it reports through `_onSettled`. A guest's progress can be
 * copied into the account on the way.
 */
#include "game/specialized/title/SignIn.h"

#include "game/reusables/connect/Probe.h"
#include "game/reusables/saved/MirroredKeys.h"
#include "game/reusables/social/socialClass.h"
#include "game/reusables/ui/Animations.h"

namespace zest {
namespace {

constexpr const char* kGuestName = "GuestTarn2";

enum class GuestButton { First = 1, Returning };
enum class ChoiceFrame { Offer = 1, Confirm };
enum class ChosenData { Account = 1, Guest };

}  // namespace

SignIn::SignIn(Component& title, Action onSettled)
    : Owner(&title), _title(title), _onSettled(std::move(onSettled)) {
    // The flag alone is not enough, because the id becomes the name of the saved game's store.
    _vars._loginBol = _profile.logFB.get() && !_profile.idFB.get().empty();
    if (!_vars._loginBol) return;
    _vars._idLog = _profile.idFB.get();
    _vars._email = _profile.email.get();
}

void SignIn::checkLoadPop(bool online) {
    _urlBol = online;
    // `bolGuest` is still set if the player signed in but left before choosing, so the question
    // comes up again.
    if (_vars._loginBol && _profile.bolGuest.get()) return chooseData();
    if (_vars._loginBol) return finish();

    Clip& guestButton = showPopup("popLogin")["bt_login"];
    guestButton.showFrame(_profile._guest.isSet() ? GuestButton::Returning : GuestButton::First);
    _title["mcMenu"].raise();  // the logo stays bright
    armLogin();
}

// `showError` calls this again, so that the player can retry after a failed attempt.
void SignIn::armLogin() {
    _buttons.arm((*_mcLogin)["bt_login"], [this] { loginUser(); });
    _buttons.arm((*_mcLogin)["bt_loginFB"], [this] { loginFB(); });
}

void SignIn::loginUser() {
    // A first guest gets `kGuestName`, which is stored below; a returning one keeps the stored
    // name and with it the same saved game.
    _vars._idLog = guestName();
    _profile._guest.set(_vars._idLog);
    _profile.bolGuest.set(true);
    finish();
}

void SignIn::loginFB() {
    (*_mcLogin)["txtError"].setVisible(false);
    checkURL(*this, _vars.settings, [this](bool online) {
        _urlBol = online;
        if (online) return awaitFacebook();
        showError("Error connecting to Facebook! Please check your internet connection and try again.");
    });
}

void SignIn::awaitFacebook() {
    socialClass& facebook = *_vars.fbVar;
    facebook.loginFacebook();
    // Either report drops both subscriptions, so a later one cannot act on a popup that has moved
    // on.
    _facebook.on(facebook, socialClass::kLoginSuccess, [this] {
        _facebook.cancelAll();
        chooseData();
    });
    _facebook.on(facebook, socialClass::kLoginFail, [this] {
        _facebook.cancelAll();
        _vars._loginBol = false;
        showError("Error connecting to Facebook! Please try again.");
    });
}

void SignIn::showError(const std::string& words) {
    (*_mcLogin)["txtPrompt"].setVisible(false);
    Clip& error = (*_mcLogin)["txtError"];
    error.setText(words);
    error.setVisible(true);
    armLogin();
}

void SignIn::chooseData() {
    // Keeping a guest who never played would only wipe the account.
    if (!_profile._guest.isSet() || !SavedGame{guestStore()}.xp.isSet()) return finish();
    showPopup("popLoadData");
    offerChoice();
}

void SignIn::offerChoice() {
    Clip& popup = *_mcLogin;
    popup.showFrame(ChoiceFrame::Offer);
    _buttons.arm(popup["useDataFB"], [this] { confirmChoice(false); });
    _buttons.arm(popup["keepData"], [this] { confirmChoice(true); });
}

// Nothing is written yet: cancelling leads back to the offer, and only `okData` acts on the
// choice.
void SignIn::confirmChoice(bool keepGuestData) {
    Clip& popup = *_mcLogin;
    popup.showFrame(ChoiceFrame::Confirm);
    popup["mcChoice"].showFrame(keepGuestData ? ChosenData::Guest : ChosenData::Account);
    _buttons.arm(popup["okBtn"], [this, keepGuestData] { okData(keepGuestData); });
    _buttons.arm(popup["cancelBtn"], [this] { offerChoice(); });
}

void SignIn::okData(bool keepGuestData) {
    // Copied here rather than at Play, so that the choice holds without a network and after leaving the
    // title.
    if (keepGuestData) {
        // The account's store must be the current one before the guest's keys are copied into it,
        // so it is opened ahead of `finish`.
        openSavedGame();
        copyMirroredKeys(guestStore(), _vars.saved().store);
        _vars.saved().flush();
        // Progress that the player chose to keep must not be settled by `AccountSync` as a game
        // begun blind.
        _profile.begunBlind.reset();
    }
    _profile.bolGuest.set(false);
    finish();
}

Clip& SignIn::showPopup(std::string_view libraryName) {
    closePopup();
    _mcLogin = fadeIn(_title.add(libraryName));
    _title["btSound"].raise();
    return *_mcLogin;
}

void SignIn::closePopup() {
    if (_mcLogin) _mcLogin->remove();
}

void SignIn::finish() {
    closePopup();
    _profile.store.flush();
    // Comes before `_onSettled`, so that the callback finds the right player's game open.
    openSavedGame();
    _onSettled();
}

void SignIn::openSavedGame() {
    _vars.saveDataObject.emplace(runtime().platform().stores.open(_vars._idLog));
}

std::string SignIn::guestName() const {
    const std::string name = _profile._guest.get();
    return name.empty() ? kGuestName : name;
}

// Reaches the guest's data by name and leaves the current saved game as it is.
Store& SignIn::guestStore() const {
    return runtime().platform().stores.open(guestName());
}

}  // namespace zest
