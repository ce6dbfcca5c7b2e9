#pragma once

#include "game/specialized/lobby/LobbyPart.h"

namespace zest {

/// In a player's first few runs, makes the sign to the other map shine for a while.
class CityHint final : public LobbyPart {
public:
    using LobbyPart::LobbyPart;

    /// `cancelAll` calls it off.
    void schedule();

private:
    void playBtCity();
    void stopBtCity();
};

}  // namespace zest
