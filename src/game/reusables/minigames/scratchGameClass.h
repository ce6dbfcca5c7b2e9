#pragma once

#include "game/reusables/minigames/frame/TicketGame.h"
#include "game/rules/bonus/ScratchCard.h"

namespace zest {

/// The scratch card: a coin that follows the pointer rubs the covers off, and three equal symbols pay. Only
/// a card that is played to its end takes a ticket.
class scratchGameClass final : public TicketGame {
public:
    explicit scratchGameClass(VarClass& vars);

private:
    void start() override { deal(); }
    void deal();
    void armPlay() override;
    void disarm() override;
    void takeCoin();

    void scratch();
    void uncover(int index);
    void win(int symbol);
    void lose();
    void spendCard();
    void endCard();
    void setBetweenCards(bool between);

    Clip& cell(int index) const { return screen().child("mc_", index); }
    Clip& coin() const { return screen()["mcBan"]; }  // ban: a coin

    Job _scratching;
    ScratchCard _card;
    bool _inPlay = false;
    int _uncovered = 0;
    int _winnersFound = 0;
};

}  // namespace zest
