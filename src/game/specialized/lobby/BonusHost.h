#pragma once

#include "game/specialized/lobby/LobbyPart.h"

namespace zest {

/// Hosts the bonus games.
class BonusHost : public LobbyPart {
public:
    using LobbyPart::LobbyPart;

    void goGames() {}
    void loadSpinWheel() {}
    void loadCrates() {}
    void showButtons() {}
    void renewPeriods() {}
};

}  // namespace zest
