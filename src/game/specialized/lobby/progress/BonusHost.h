#pragma once

#include "game/specialized/lobby/LobbyPart.h"
#include "game/specialized/lobby/input/InputHold.h"

namespace zest {

class BonusGame;

/// Opens the games menu and the bonus games over the lobby, one at a time, and credits what they pay.
class BonusHost final : public LobbyPart {
public:
    using LobbyPart::LobbyPart;

    void goGames();
    void loadSpinWheel();
    void loadCrates();

    /// Lights the wheel's and the crates' buttons while they have something to give.
    void showButtons();
    /// The daily steps of the upkeep.
    void renewPeriods();

private:
    void closePopGames(Clip& menu);
    void loadGame(BonusGame& game);
    void finalGame(BonusGame& game);
    void closeGame(BonusGame& game);
    void credit();
    void setLobbyCovered(bool covered);

    InputHold _hold;
    Owner _whileOpen{this};
};

}  // namespace zest
