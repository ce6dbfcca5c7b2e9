#pragma once

#include "game/specialized/lobby/LobbyPart.h"

namespace zest {

/// Credits the coins that are won outside the stations and the shop: task rewards and bonus prizes.
class CoinCounter final : public LobbyPart {
public:
    using LobbyPart::LobbyPart;

    /// Adds them to the balance and bounces the counter. They count towards an "Earn" task when it settles.
    void actualizeazaBani(int coins);
};

}  // namespace zest
