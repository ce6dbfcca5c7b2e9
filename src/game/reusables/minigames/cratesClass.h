#pragma once

#include "game/reusables/minigames/frame/DailyGame.h"

namespace zest {

/// The gift crates: two fixed prizes, of which the player picks one at each claim.
class cratesClass final : public DailyGame {
public:
    explicit cratesClass(VarClass& vars);

private:
    void show(Offer offer) override;
    void choose(int button) override;
};

}  // namespace zest
