#include "game/rules/bonus/ScratchCard.h"
#include "support/GameTest.h"

namespace zest {
namespace {

/// What the close button of a bonus game should do after a step of play.
enum class Close {
    Answers,
    Inert,
    Covered,  // inert under a popup, where no finger reaches it
};

/// Bonus games played through the moments when they may and may not be left. A close button must look
/// dimmed exactly while a press on it does nothing.
class CloseButton : public GameTest {
protected:
    struct Step {
        std::function<void()> play;
        Close close;
    };
    struct Game {
        std::string screen;
        SaveEdit save;
        std::vector<Step> steps;  // the first opens the game, and after the last its close button answers
    };

    void play(const Game& game) {
        SCOPED_TRACE(game.screen);
        startWith(game.save);
        for (int i = 0; i < std::ssize(game.steps); ++i) {
            SCOPED_TRACE("after step " + std::to_string(i + 1));
            game.steps[i].play();
            expect(game.screen, game.steps[i].close);
        }
        player.tap(game.screen + ".btX");
        EXPECT_FALSE(player.shown(game.screen)) << "it should have closed";
    }

    SaveEdit tickets(int spins, int cards) {
        return [this, spins, cards](SavedGame& save) {
            save.day.set(dayOfMonth(player.device.now));
            save.spin.set(spins);
            save.scratch.set(cards);
        };
    }

    void openFromMenu(int button) {
        press("btGames");
        press("popGames.bt_" + std::to_string(button));
    }

    /// Runs until the clip shows the frame, or until it shows another.
    std::function<void()> untilFrame(std::string path, int frame, bool reached = true) {
        return [this, path = std::move(path), frame, reached] {
            const Clip& clip = player.clip(path);
            player.waitFor([&] { return (clip.frame() == frame) == reached; }, path, 15s);
        };
    }

    /// Drags the slot machine's lever on from one notch to another. From the top, it is grabbed first.
    void dragLever(int fromNotch, int toNotch) {
        if (fromNotch == 0) {
            _grip = player.reach(player.clip("maneta"));
            player.down(_grip);
        }
        for (int notch = fromNotch + 1; notch <= toNotch; ++notch) {
            player.move(_grip + Point{0, notch * 6.0});
            player.wait(2 * kStep);
        }
    }

    void scratchTheWinners() {
        const Clip& card = player.clip("scratchMc");
        for (int i = 0; i < ScratchCard::kCells; ++i) {
            const Clip& cell = card.child("mc_", i);
            if (cell["txtAmount"].text() == "50") player.tap(cell);
        }
    }

private:
    void expect(const std::string& screen, Close close) {
        Clip& button = player.clip(screen + ".btX");
        EXPECT_EQ(button.alpha(), close == Close::Answers ? 1 : 0.5);
        if (close != Close::Inert) return;
        player.tap(button);
        EXPECT_TRUE(player.shown(screen)) << "a dimmed close button answered";
    }

    Point _grip;
};

TEST_F(CloseButton, LooksDimmedExactlyWhileItDoesNotAnswer) {
    const std::string cups = "hideGame.animatieAN";
    const Game games[] = {
        {"spinWheelGame",
         {},
         {{[this] { press("RestaurantGame.btSpin"); }, Close::Answers},
          {[this] { player.tap("spinWheelGame.btSpin"); }, Close::Inert},
          {untilFrame("spinWheelGame.btSpin", 2), Close::Inert},
          {[this, claimed = untilFrame("spinWheelGame.btSpin", 2, false)] {
               player.tap("spinWheelGame.btSpin");
               claimed();
           },
           Close::Answers}}},
        {"popCrates",
         {},
         {{[this] { press("btCrate"); }, Close::Answers},
          {[this] { player.tap("btYes2"); }, Close::Inert},
          {untilFrame("btYes1", 1, false), Close::Answers}}},
        {"spinMc",
         tickets(1, 0),
         {{[this] { openFromMenu(0); }, Close::Answers},
          {[this] { dragLever(0, 4); }, Close::Answers},
          {[this] {
               dragLever(4, 8);
               player.up();
               player.wait(1s);
           },
           Close::Inert},
          {[this] { player.until("popUpWinCoins.btX", 15s); }, Close::Covered},
          {[this] { player.tap("popUpWinCoins.btX"); }, Close::Answers}}},
        {"scratchMc",
         tickets(0, 1),
         {{[this] {
               player.dice.next.assign(25, 0.2);  // a card that wins
               openFromMenu(1);
           },
           Close::Answers},
          {[this] { scratchTheWinners(); }, Close::Inert},
          {[this] { player.until("scratchMc.btPlay"); }, Close::Answers}}},
        {"memoryGame",
         {},
         {{[this] { openFromMenu(2); }, Close::Answers},
          {[this] { player.tap("memoryGame.mcCarti.peste_11"); }, Close::Inert},
          {[this] { player.wait(350ms); }, Close::Answers}}},
        {"pawnGame",
         {},
         {{[this] { openFromMenu(3); }, Close::Answers},
          {[this] { player.tap("pawnGame.p_0"); }, Close::Inert},
          {[this] { player.wait(500ms); }, Close::Answers}}},
        {"hideGame",
         {},
         {{[this] { openFromMenu(5); }, Close::Inert},
          {untilFrame(cups, 40), Close::Answers},
          {[this, cups] { player.tap(cups + ".bolR_0"); }, Close::Inert},
          {untilFrame(cups, 40, false), Close::Inert},
          {untilFrame(cups, 40), Close::Answers}}},
    };
    for (const Game& game : games) play(game);
}

}  // namespace
}  // namespace zest
