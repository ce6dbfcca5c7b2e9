#pragma once

#include <string>

#include "game/reusables/ui/Buttons.h"
#include "game/reusables/ui/Component.h"
#include "game/rules/bonus/PrizeKind.h"

namespace zest {

/// One opening of a bonus game, played over the lobby. It runs until it ends itself with one of two events,
/// and the lobby then credits the coins in `VarClass::_baniG` and the experience in `_valXP`, and saves.
class BonusGame : public Component {
public:
    static constexpr std::string_view kCloseGame = "closeGame";  // it was left or lost
    static constexpr std::string_view kFinalGame = "finalGame";  // its reward popup was taken

    void startGame();
    /// The app is ending with the game open: whatever the player has won by now must be paid at once.
    virtual void settle() {}

protected:
    /// `screenName` is the library clip that covers the lobby.
    BonusGame(VarClass& vars, std::string_view screenName);

    /// The screen is fading in: wire it and begin. It must not end the game before it returns.
    virtual void start() = 0;

    Clip& screen() const { return *_screen; }
    void trackScreenView(const std::string& name);
    /// Runs exactly one of the two actions, on a later step, unless the game has ended by then.
    void showVideo(Action onWatched, Action onFailed = {});

    /// Fades a popup with the picture of a prize in over the screen. The caller wires it.
    Clip& openPopup(std::string_view name, PrizeKind kind);
    Clip& openWinPopup(PrizeKind kind, int amount);

    /// Wires the close button among `buttons`, to answer once as they do. It looks dimmed whenever it does
    /// not answer: from the opening until it is first armed, and from any use of `buttons` until it is armed
    /// again. A game therefore only arms it at the moments when it may be left.
    void armCloseButton(Buttons& buttons);
    /// What the close button does.
    virtual void close();
    /// Drops every listener, timer, tween and sound of the game, and dispatches one of the two events.
    void end(std::string_view event);

private:
    std::string_view _screenName;
    Ref<Clip> _screen;
};

}  // namespace zest
