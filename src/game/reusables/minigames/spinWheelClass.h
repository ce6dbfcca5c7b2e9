#pragma once

#include <vector>

#include "game/reusables/minigames/frame/DailyGame.h"

namespace zest {

/// The daily prize wheel. Its six prizes are dealt to the sectors anew at each opening, and grow with the
/// player's streak of days.
class spinWheelClass final : public DailyGame {
public:
    explicit spinWheelClass(VarClass& vars);

private:
    void start() override;
    void renew(int periodsAway) override;
    void show(Offer offer) override;
    void choose(int button) override;

    DailyPrize prizeOf(int sector) const;
    void showSectors();
    void showStreak();
    void flickPointer();
    void offerClaim(int sector);

    std::vector<int> _prizeOrder;  // by sector
    int _passingSector = 0;
    Job _spinSound;
};

}  // namespace zest
