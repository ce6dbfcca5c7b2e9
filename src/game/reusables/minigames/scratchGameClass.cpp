/*
 * Takes a scratch card from deal to payout. While a card is in play, takeCoin ties the coin to the
 * pointer and scratch compares it with the covered cells, until win or lose ends the card. Both go
 * through spendCard, which takes the ticket and disarms the controls, and then endCard, which arms
 * them again for the next deal. _inPlay tells armPlay which of the two phases it is wiring.
 */
#include "game/reusables/minigames/scratchGameClass.h"

#include "game/reusables/animWinClass.h"
#include "game/reusables/ui/Animations.h"
#include "game/reusables/ui/Sounds.h"

namespace zest {
namespace {

// Where disarm puts the coin once the pointer no longer carries it.
constexpr double kCoinParkedX = 1200;

enum class CellLook { Plain = 1, Winning };
enum class Headline { InPlay = 1, Won, Lost };
enum class NewCardLook { Ready = 1, NoTicket };

void showLook(Clip& cell, CellLook look) {
    cell["mc"].showFrame(look);
    cell["mcEffect"].showFrame(look);
}

Clip& coverOf(const Clip& cell) {
    return cell["mcPeste"];  // peste: over
}

}  // namespace

scratchGameClass::scratchGameClass(VarClass& vars)
    : TicketGame(vars, "scratchMc", vars.saved().scratch, "Scratchers: ") {}

void scratchGameClass::deal() {
    trackScreenView("Scratch game");
    _card = dealScratchCard(random());
    _inPlay = true;
    _uncovered = 0;
    _winnersFound = 0;
    for (int i = 0; i < ScratchCard::kCells; ++i) {
        cell(i).showFrame(_card.symbols.at(i));
        coverOf(cell(i)).setVisible(true);
        showLook(cell(i), CellLook::Plain);
    }
    screen()["mcHeadline"].showFrame(Headline::InPlay);
    setBetweenCards(false);
    arm();
}

// There are three cases: without a ticket nothing is wired here, with a card in play the coin is
// handed over, and between two cards the play button deals the next one.
void scratchGameClass::armPlay() {
    Clip& newCard = screen()["btPlay"];
    newCard.showFrame(hasTicket() ? NewCardLook::Ready : NewCardLook::NoTicket);
    if (!hasTicket()) return;
    if (_inPlay) return takeCoin();
    controls().on(newCard, kClick, [this] {
        disarm();
        deal();
    });
}

// Gives back what takeCoin took: the real pointer is shown again and the coin stops following it.
void scratchGameClass::disarm() {
    TicketGame::disarm();
    runtime().platform().device.setPointerShown(true);
    runtime().pointer().drop(coin());
    coin().setX(kCoinParkedX);
}

void scratchGameClass::takeCoin() {
    Device& device = runtime().platform().device;
    device.setPointerShown(false);
    runtime().pointer().carry(coin());
    // A popup above the game hides the coin, and needs the real pointer.
    controls().on(runtime().stage(), kOver,
                  [this, &device](Event& event) { device.setPointerShown(!contains(*event.target)); });

    controls().on(screen(), kPress, [this] {
        // The repeating job must exist before the direct call below: if that call ends the card,
        // disarm has to stop the job as well.
        _scratching = controls().everyStep([this] { scratch(); });
        scratch();
    });
    controls().on(runtime().stage(), kRelease, [this] { _scratching.cancel(); });
}

void scratchGameClass::scratch() {
    const Clip& edge = coin()["hitMc"];
    for (int i = 0; i < ScratchCard::kCells; ++i) {
        if (coverOf(cell(i)).visible() && edge.overlaps(cell(i)["p_0"])) uncover(i);
    }
    // The match is tested first, because the last covered cell can also be the one that completes
    // it, and then both conditions hold.
    if (_winnersFound == ScratchCard::kMatch) {
        win(*_card.winner);
    } else if (_uncovered == ScratchCard::kCells) {
        lose();
    }
}

void scratchGameClass::uncover(int index) {
    coverOf(cell(index)).setVisible(false);
    trigger(cell(index)["mcFlakes"]);
    ++_uncovered;
    // On a card without a winner this comparison is false for every symbol, so the count stays at
    // 0 and win never reads an empty winner.
    if (_card.symbols.at(index) == _card.winner) ++_winnersFound;
}

void scratchGameClass::win(int symbol) {
    playEffect(*this, sound::kFanfare);
    for (int i = 0; i < ScratchCard::kCells; ++i) {
        if (_card.symbols.at(i) == symbol) showLook(cell(i), CellLook::Winning);
    }
    const int coins = scratchPayout(symbol);
    Clip& headline = screen()["mcHeadline"];
    headline.showFrame(Headline::Won);
    headline["txtWon"].setText("You win " + std::to_string(coins) + " coins!");
    // The coins are paid before the shower starts, so the payout does not depend on the animation
    // reaching its end.
    addCoins(vars(), coins);
    spendCard();

    Clip& shower = add<animWinClass>(vars());
    on(shower, animWinClass::kFinalAnimWin, [this, &shower] {
        shower.remove();
        endCard();
    });
}

void scratchGameClass::lose() {
    screen()["mcHeadline"].showFrame(Headline::Lost);
    spendCard();
    endCard();
}

void scratchGameClass::spendCard() {
    _inPlay = false;
    addTickets(-1);
    disarm();
}

void scratchGameClass::endCard() {
    setBetweenCards(true);
    arm();
}

void scratchGameClass::setBetweenCards(bool between) {
    screen()["info"].setVisible(!between);
    screen()["btPlay"].setVisible(between);
}

}  // namespace zest
