#pragma once

#include <optional>

#include "game/reusables/minigames/frame/TicketGame.h"
#include "game/reusables/minigames/slot/SlotLever.h"
#include "game/reusables/minigames/slot/SlotReel.h"

namespace zest {

/// The slot machine: a pull of its lever spends a ticket and wins coins or scratch cards. It cannot be left
/// from the pull until the prize has been collected.
class spinGameClass final : public TicketGame {
public:
    explicit spinGameClass(VarClass& vars);

    void settle() override;

private:
    enum class Lights { Waiting = 1, Rolling, Won };

    void start() override;
    void armPlay() override;
    void spendTicket();
    void leverAtRest();
    void reelStopped();
    void showPrize();
    void collect(Clip& popup);
    void showLights(Lights lights);

    std::optional<SlotLever> _lever;
    std::optional<SlotReel> _reel;
    std::optional<ReelRoll> _unpaid;  // what a spent ticket has drawn
    Ref<Clip> _shower;
};

}  // namespace zest
