/*
 * Keeps the ticket count in the saved field that is passed in by reference, and repeats each
 * change made by `addTickets` on the screen and in the mirror.
 */
#include "game/reusables/minigames/TicketGame.h"

namespace zest {

TicketGame::TicketGame(VarClass& vars, std::string_view screenName, IntField& tickets,
                       std::string_view caption)
    : BonusGame(vars, screenName), _tickets(tickets), _caption(caption) {}

void TicketGame::showTickets() {
    screen()["txtT"].setText(std::string{_caption} + std::to_string(_tickets.get()));
}

void TicketGame::addTickets(int count) {
    // With no tickets left, a count of -1 gives max(-1, 0) = 0.
    _tickets.set(std::max(_tickets.get() + count, 0));
    showTickets();
    saveToMirror(vars());
}

void TicketGame::watchForTicket(const Action& then) {
    const auto onWatched = [this, then] {
        addTickets(1);
        then();
    };
    showVideo(onWatched, then);
}

void TicketGame::payCoins(int coins) {
    saved().punctaj.add(coins);
    showCoins(vars());
}

}  // namespace zest
