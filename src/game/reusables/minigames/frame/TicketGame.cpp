/*
 * Switches a ticket game between answering and not. `arm` refreshes the count and wires the
 * controls, `disarm` releases them, and a video for a ticket runs between the two, with `arm`
 * following whether it was watched or failed.
 */
#include "game/reusables/minigames/frame/TicketGame.h"

namespace zest {

TicketGame::TicketGame(VarClass& vars, std::string_view screenName, IntField& tickets,
                       std::string_view caption)
    : BonusGame(vars, screenName), _tickets(tickets), _caption(caption) {}

void TicketGame::addTickets(int count) {
    _tickets.add(count);
    showTickets();
    saveToMirror(vars());
}

void TicketGame::arm() {
    showTickets();
    screen()["mcNoTickets"].setVisible(!hasTicket());
    armCloseButton(_closeButton);
    _controls.on(screen()["btGet"], kClick, [this] { watchForTicket(); });
    armPlay();
}

void TicketGame::disarm() {
    _closeButton.disarm();
    _controls.cancelAll();
}

void TicketGame::close() {
    disarm();
    BonusGame::close();
}

void TicketGame::showTickets() {
    screen()["txtT"].setText(std::string{_caption} + std::to_string(_tickets.get()));
}

void TicketGame::watchForTicket() {
    disarm();
    const auto onWatched = [this] {
        // Comes before `arm`, which reads the count: going from 0 to 1 ticket has to hide
        // `mcNoTickets`.
        addTickets(1);
        arm();
    };
    showVideo(onWatched, [this] { arm(); });
}

}  // namespace zest
