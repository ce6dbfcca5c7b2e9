#pragma once

#include "game/reusables/minigames/BonusGame.h"

namespace zest {

/// A bonus game that is played with tickets, of which a video gives one more. It pays straight into the saved
/// game.
class TicketGame : public BonusGame {
protected:
    /// `caption` stands before the count of `tickets` on the screen.
    TicketGame(VarClass& vars, std::string_view screenName, IntField& tickets, std::string_view caption);

    bool hasTicket() const { return _tickets.get() > 0; }
    void showTickets();
    /// Changes the count, which stays at 0 or above, and shows and sends it.
    void addTickets(int count);
    /// Shows a video, which adds a ticket if it is watched, and goes on with `then` either way.
    void watchForTicket(const Action& then);
    void payCoins(int coins);

private:
    IntField& _tickets;
    std::string_view _caption;
};

}  // namespace zest
