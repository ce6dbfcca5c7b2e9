#pragma once

#include "game/reusables/ButtonClass.h"
#include "game/specialized/lobby/LobbyPart.h"
#include "game/specialized/lobby/input/InputHold.h"

namespace zest {

/// Which control of the lobby does what. Each goes through the input gate, and the wiring lasts as long as
/// the control's clip does.
class LobbyControls final : public LobbyPart {
public:
    using LobbyPart::LobbyPart;

    /// Wires the controls of the root and of a newly built map, and gives the buttons their looks.
    void wire();
    /// The title's home button, which answers whatever holds the gate.
    void wireHomeButton();

private:
    void wireMap();
    void onPress(Control control, std::string_view path, Handler handler);
    void alegeStatieLobby(Station station, const Event& release);  // chooses it, if that was a tap
    void pressShopButton();
    void pressStrip();

    std::optional<ButtonClass> _shopButton;
    std::optional<ButtonClass> _gamesButton;
};

}  // namespace zest
