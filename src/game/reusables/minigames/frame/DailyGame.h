#pragma once

#include <vector>

#include "game/reusables/minigames/frame/BonusGame.h"
#include "game/reusables/minigames/frame/PrizePeriod.h"
#include "game/reusables/ui/Buttons.h"
#include "game/rules/bonus/DailyPrizes.h"

namespace zest {

/// What the wheel and the crates share: their prize buttons offer the period's free prize, then its prize for
/// a video, and then count down to the next period. The game cannot be closed from the choice of a prize
/// until it is paid.
class DailyGame : public BonusGame {
public:
    void settle() final;

protected:
    using Offer = PrizePeriod::Offer;

    DailyGame(VarClass& vars, std::string_view screenName, PrizePeriod period,
              std::vector<std::string_view> prizeButtons);

    void start() override;
    /// Starts a new period for a player who has been away for so many whole ones.
    virtual void renew(int periodsAway);
    virtual void show(Offer offer) = 0;
    /// The player has pressed this prize button, and watched the video if one was due. It leads to `pay`.
    virtual void choose(int button) = 0;

    Buttons& buttons() { return _buttons; }
    /// Shows that no prize button answers while a prize is being won.
    void dimControls();
    void pay(DailyPrize prize);

private:
    Offer currentOffer() const;
    void showAndArm();
    void arm(Offer offer);
    void chooseForVideo(int button);
    void tickCountdown();

    PrizePeriod _period;
    std::vector<std::string_view> _prizeButtons;
    Buttons _buttons{this, kPress};
    Job _countdown;
    Job _prizeSound;  // the claim counts when it has ended
};

}  // namespace zest
