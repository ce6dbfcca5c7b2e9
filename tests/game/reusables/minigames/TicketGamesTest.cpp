/*
 * Plays the slot machine and the scratch cards, which are paid for with tickets, and checks
 * tickets, prizes and pictures against the rules of the game. A shared fixture puts a number of
 * tickets into the save and opens the games menu. Each game's fixture then loads the dice before
 * the draw, so that a test knows the outcome, and works the lever or the coin with pointer moves.
 * What the player sees is compared with what the save holds, also when the app ends or the game is
 * left early.
 */
#include "game/rules/bonus/ScratchCard.h"
#include "game/rules/bonus/SlotMachine.h"
#include "support/GameTest.h"

namespace zest {
namespace {

using testing::Contains;

class TicketGameTest : public GameTest {
protected:
    void startWithTickets(int spins, int cards) {
        startWith([&](SavedGame& save) {
            // The save bears the current day of the month, so the tests count from the tickets
            // given here as from a day already begun.
            save.day.set(dayOfMonth(player.device.now));
            save.spin.set(spins);
            save.scratch.set(cards);
        });
        press("btGames");
    }
};

class SlotMachine : public TicketGameTest {
protected:
    static constexpr int kHundredCoinsCell = 2;
    // The fewest notches that count as a pull: 8 notches of 6 units move the pointer by 48, and
    // with 7 the lever goes back without spending a ticket.
    static constexpr int kWholePull = 8;

    void openWith(int spins) {
        startWithTickets(spins, 0);
        player.tap("popGames.bt_0");
    }

    /// Drags the lever down by so many notches, and lets go.
    void pull(int notches) {
        const Point grip = player.reach(player.clip("maneta"));
        player.down(grip);
        for (int notch = 1; notch <= notches; ++notch) {
            // Each position is measured from the first grip, so the steps do not add up their
            // errors. The wait lets the game see every one of them.
            player.move(grip + Point{0, notch * 6.0});
            player.wait(2 * kStep);
        }
        player.up();
        player.wait(200ms);
    }

    void pullFor(int cell) {
        // The bounds of the cells are in thousandths, and the draw is put just under the upper
        // one. A bound of 100, for example, would give 0.09875, which still belongs to that cell.
        player.dice.next = {0, (kSlotPrizes.at(cell).below - 1.25) / 1000};
        pull(kWholePull);
    }

    std::string amountUnderThePointer() {
        for (const auto& cell : player.clip("mcPrize.mc").children()) {
            const Clip& amount = (*cell)["txtAmount"];
            const double off = amount.stageBounds().centre().y - player.clip("sageata").y();
            // The reel is vertical, so only the height matters. If it rests between two cells, no
            // amount is within 2 units and the word returned at the end makes the comparison fail.
            if (std::abs(off) < 2) return amount.text();
        }
        return "nothing";
    }

    std::string tickets() { return player.clip("spinMc.txtT").text(); }
};

TEST_F(SlotMachine, PaysWhatStopsUnderThePointerOnEveryCell) {
    openWith(kSlotPrizes.size());
    EXPECT_THAT(player.journal.views, Contains("Spin game"));
    for (int cell = 0; cell < std::ssize(kSlotPrizes); ++cell) {
        SCOPED_TRACE(cell);
        // Taken anew for each pull, because the loop keeps one running game. The prize is in the
        // save by the time its popup can be closed.
        const int coins = coinsWon(), cards = saved().scratch.get();
        pullFor(cell);
        player.until("popUpWinCoins.btX");

        const int coinsPaid = coinsWon() - coins, cardsPaid = saved().scratch.get() - cards;
        // A cell pays coins or cards. Adding the two differences gives its amount in either case,
        // and the popup's frame and the banner then tell them apart.
        EXPECT_EQ(amountUnderThePointer(), std::to_string(coinsPaid + cardsPaid));
        EXPECT_EQ(player.clip("popUpWinCoins.txtT").text(), "x " + amountUnderThePointer());
        EXPECT_EQ(player.clip("popUpWinCoins.mc").frame(), cardsPaid > 0 ? 1 : 2);
        EXPECT_EQ(player.shown("banMc"), coinsPaid > 0);
        player.tap("popUpWinCoins.btX");
        EXPECT_FALSE(player.shown("banMc"));
    }
    EXPECT_EQ(tickets(), "Spins: 0");

    player.tap("spinMc.btX");
    EXPECT_EQ(player.clip("txtPunctaj").text(), "13750");
    onDisk([](const SavedGame& save) {
        EXPECT_EQ(save.punctaj.get(), 13750);
        EXPECT_EQ(save.scratch.get(), 16);
    });
}

TEST_F(SlotMachine, OnlyAWholePullSpendsATicketAndOnlyAWatchedVideoGivesOne) {
    openWith(0);
    pull(kWholePull);
    EXPECT_THAT(player.journal.sounds, testing::Not(Contains("tragi_maneta")));

    for (const AdvertMode mode : {AdvertMode::None, AdvertMode::Skip, AdvertMode::Watch}) {
        // Checked at the start of each pass, this shows that the mode before it gave nothing.
        // Watch comes last, and its ticket is seen after the loop.
        EXPECT_EQ(tickets(), "Spins: 0");
        player.setAdverts(mode);
        player.tap("spinMc.btGet");
        player.wait(1s);
    }
    pull(kWholePull - 1);
    EXPECT_EQ(player.clip("maneta").frame(), 1);
    EXPECT_EQ(tickets(), "Spins: 1");
    pull(kWholePull);
    EXPECT_EQ(tickets(), "Spins: 0");
    player.tap("spinMc.btX");
    EXPECT_TRUE(player.shown("spinMc")) << "it cannot be left while the reel runs";
}

TEST_F(SlotMachine, ASpentTicketIsPaidOnceWheneverTheAppEnds) {
    // Quits shortly after the lever is released, during the run and later on. In each case the
    // ticket must be gone and the hundred coins written, without waiting for the reel.
    for (const Duration played : {0s, 3s, 6s}) {
        openWith(1);
        const int before = saved().punctaj.get();
        pullFor(kHundredCoinsCell);
        player.wait(played);
        player.quit();
        onDisk([before](const SavedGame& save) {
            EXPECT_EQ(save.punctaj.get(), before + 100);
            EXPECT_EQ(save.spin.get(), 0);
        });
    }
}

class Scratching : public TicketGameTest {
protected:
    static constexpr double kWinning = 0.2, kLosing = 0.8;

    /// Every draw of the next deal comes out as `luck`.
    void loadDice(double luck) { player.dice.next.assign(25, luck); }

    void openWith(int cards, double luck) {
        startWithTickets(0, cards);
        // The card is dealt by the tap that opens the game, so the dice have to be loaded before
        // it.
        loadDice(luck);
        player.tap("popGames.bt_1");
    }

    Clip& cell(int index) { return player.clip("scratchMc").child("mc_", index); }
    bool covered(int index) { return cell(index)["mcPeste"].visible(); }
    std::string tickets() { return player.clip("scratchMc.txtT").text(); }

    void rubAll() {
        // The pointer stays pressed from the first cell to the last, since gliding without
        // pressing uncovers nothing.
        player.down(cell(0).position());
        for (int i = 0; i < ScratchCard::kCells; ++i) player.glide(cell(i).position());
        player.up();
    }
};

TEST_F(Scratching, ThreeOfAKindPayAtOnceAndALostCardPaysNothing) {
    openWith(2, kWinning);
    EXPECT_FALSE(player.device.pointerShown);
    for (int i = 0; i < ScratchCard::kCells; ++i) {
        // Only cells worth 50 are touched. Before each tap nothing has been paid, so the money
        // must come with the last of them and not wait for the rest of the card.
        if (cell(i)["txtAmount"].text() != "50") continue;
        EXPECT_EQ(coinsWon(), 0);
        player.tap(cell(i));
    }
    EXPECT_EQ(coinsWon(), 50);
    EXPECT_EQ(tickets(), "Scratchers: 1");
    // The system pointer is hidden while there is a card to scratch and returns as soon as the
    // card is decided.
    EXPECT_TRUE(player.device.pointerShown);
    for (int i = 0; i < ScratchCard::kCells; ++i) EXPECT_EQ(cell(i)["mcEffect"].frame(), covered(i) ? 1 : 2);
    EXPECT_TRUE(player.shown("banMc"));

    Clip& newCard = player.until("scratchMc.btPlay");
    loadDice(kLosing);
    player.tap(newCard);
    rubAll();
    EXPECT_EQ(tickets(), "Scratchers: 0");
    // The button stays on the screen without a ticket, and tapping it leaves the old, uncovered
    // card in place.
    player.tap(newCard);
    EXPECT_FALSE(covered(0)) << "no card is dealt without a ticket";

    player.tap("scratchMc.btX");
    onDisk([](const SavedGame& save) { EXPECT_EQ(save.punctaj.get(), kFirstCoins + 50); });
}

TEST_F(Scratching, NeedsATicketAndAPressedCoinOnTheSpotAndLeavingCostsNothing) {
    openWith(0, kLosing);
    rubAll();
    EXPECT_TRUE(covered(0));

    player.setAdverts(AdvertMode::Watch);
    player.tap("scratchMc.btGet");
    player.wait(1s);
    // Presses and lets go 50 units beside the cell, then passes over it with the pointer up.
    // Neither may uncover it.
    player.tapAt(cell(0).position() - Point{50, 0});
    player.glide(cell(0).position());
    EXPECT_TRUE(covered(0));
    player.tap(cell(0));
    EXPECT_FALSE(covered(0));

    player.tap("scratchMc.btX");
    // One cell is scratched, but the ticket is still there: it is spent when a card is decided,
    // unlike a spin, which is spent at the pull.
    EXPECT_EQ(saved().scratch.get(), 1);
    EXPECT_TRUE(player.device.pointerShown);
}

TEST_F(Scratching, TheCardShowsWhatEachSymbolPaysAndTheExitPopupGetsThePointerBack) {
    openWith(1, kLosing);
    for (int symbol = 1; symbol <= cell(0).frameCount(); ++symbol) {
        // The frame is set by hand to show every symbol, whichever ones the deal brought.
        cell(0).showFrame(symbol);
        EXPECT_EQ(cell(0)["txtAmount"].text(), std::to_string(scratchPayout(symbol)));
    }

    player.back();
    player.move(player.reach(player.until("popExit.btCancel")));
    EXPECT_TRUE(player.device.pointerShown);
}

}  // namespace
}  // namespace zest
