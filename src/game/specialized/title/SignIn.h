#pragma once

#include "game/reusables/ui/Buttons.h"
#include "game/reusables/ui/Component.h"

namespace zest {

/// Settles who plays, the guest or a Facebook player, and whether that player takes over the guest's game.
class SignIn final : private Owner {
public:
    /// Recalls a remembered login at once. `onSettled` runs when the player's saved game is open.
    SignIn(Component& title, Action onSettled);

    /// Asks the player whatever is still open. `online` is what the start's probe found.
    void checkLoadPop(bool online);
    /// What the last probe found.
    bool online() const { return _urlBol; }

private:
    void armLogin();
    void loginUser();
    void loginFB();
    void awaitFacebook();
    void showError(const std::string& words);

    void chooseData();
    void offerChoice();
    void confirmChoice(bool keepGuestData);
    void okData(bool keepGuestData);

    Clip& showPopup(std::string_view libraryName);
    void closePopup();
    void finish();
    void openSavedGame();
    std::string guestName() const;
    Store& guestStore() const;

    Component& _title;
    VarClass& _vars = _title.vars();
    DeviceProfile& _profile = _vars._gamePlay;
    Action _onSettled;
    Ref<Clip> _mcLogin;  // the popup on show
    Buttons _buttons{this, kClick, Buttons::WhenOff::Dimmed};
    Owner _facebook{this};
    bool _urlBol = false;
};

}  // namespace zest
