#pragma once

#include "game/reusables/minigames/frame/BonusGame.h"

namespace zest {

/// A bonus game that is played with tickets, of which a video gives one more. It pays straight into the saved
/// game.
class TicketGame : public BonusGame {
protected:
    /// `caption` stands before the count of `tickets` on the screen.
    TicketGame(VarClass& vars, std::string_view screenName, IntField& tickets, std::string_view caption);

    bool hasTicket() const { return _tickets.get() > 0; }
    /// Changes the count, which stays at 0 or above, and shows and sends it.
    void addTickets(int count);

    /// Shows the tickets, and wires the close button, the video button and the game's own controls.
    void arm();
    virtual void armPlay() = 0;
    virtual void disarm();
    /// Its work lasts from `arm` to `disarm`.
    Owner& controls() { return _controls; }

    void close() override;

private:
    void showTickets();
    void watchForTicket();

    IntField& _tickets;
    std::string_view _caption;
    Buttons _closeButton{this, kClick};
    Owner _controls{this};
};

}  // namespace zest
