/*
 * Plays the memory, shell, pawn and catching games from the menu to their end, by reading the
 * clips on the screen and answering with taps or tilts. A common base opens a game, keeps a
 * reference to its screen and offers the two possible endings: thirty coins collected from a
 * popup, or a close that pays nothing. Each fixture adds a small player for its game, such as a
 * pair sorter, a cup follower, a path search or a delayed chase. The tests then steer that player
 * into wins, lost lives and the edges of the one-minute clock.
 */
#include <deque>
#include <set>

#include "platform/sdl/Tilt.h"
#include "support/GameTest.h"

namespace zest {
namespace {

using testing::ElementsAre;

class Levelled : public GameTest {
protected:
    void open(int menuButton, const std::string& screenName) {
        startWith();
        press("btGames");
        press("popGames.bt_" + std::to_string(menuButton));
        _screen = player.clip(screenName);
    }

    Clip& screen() const { return *_screen; }
    // The reference turns false when the game's screen is gone, which is how the tests notice an
    // end. Calls to screen() therefore belong before that moment.
    bool isOpen() const { return static_cast<bool>(_screen); }
    bool completed(int level) const { return screen().child("l_", level).alpha() == 1; }

    void collectThirtyCoins() {
        // The limit of 70 s exceeds the minute of a game, so this also serves tests that wait for
        // the time to run out. The coins are still missing while the popup is up and are on the
        // disk once it is closed.
        EXPECT_EQ(player.awaitText("popUpWinCoins.txtT", 70s), "x 30");
        EXPECT_EQ(coinsWon(), 0);
        player.tap("popUpWinCoins.btX");
        EXPECT_FALSE(isOpen());
        onDisk([](const SavedGame& save) { EXPECT_EQ(save.punctaj.get(), kFirstCoins + 30); });
        player.tap("btGames");
        EXPECT_TRUE(player.shown("popGames"));
    }

    void expectEndWithNothing(Duration within) {
        player.waitFor([this] { return !isOpen(); }, "the game to end", within);
        // The extra five seconds give a late prize or its sound the chance to show up before both
        // are ruled out.
        player.wait(5s);
        EXPECT_EQ(timesHeard("castigaPremiu"), 0);
        EXPECT_EQ(coinsWon(), 0);
    }

private:
    Ref<Clip> _screen;
};

class Memory : public Levelled {
protected:
    void SetUp() override { open(2, "memoryGame"); }

    Clip& side(const char* stem, int card) const {
        const Clip& table = screen()["mcCarti"];
        // Names carry the card and the board: card 3 on the table's frame 1 is child 31, and on
        // frame 2 it is 32. The same card number thus means another clip after each deal.
        return table.child(stem, card * 10 + table.frame());
    }
    // A card in the middle of its turn is drawn narrower, so only the full width counts as face
    // up.
    bool isUp(int card) const { return side("mc_", card).scale().x == 1; }

    void turn(int card) {
        player.tap(side("peste_", card));
        player.wait(350ms);
    }

    /// The cards of the board, with the two of each pair side by side.
    std::vector<int> cardsInPairs() {
        player.wait(400ms);
        std::vector<int> cards;
        // The frame of the table gives the size of the board: frame 1 has 6 cards and frame 4 has
        // 12. Sorting by picture then puts equal cards next to each other, so 0 and 1 match while
        // 0 and 2 differ.
        for (int card = 1; card <= 4 + 2 * screen()["mcCarti"].frame(); ++card) cards.push_back(card);
        std::ranges::sort(cards, {}, [this](int card) { return side("mc_", card).frame(); });
        return cards;
    }

    void clearBoard() {
        for (const int card : cardsInPairs()) turn(card);
    }
    std::string clock() const { return timeOn(screen()); }
};

TEST_F(Memory, FourBoardsClearedStopTheClockAndPay) {
    for (int level = 0; level < 4; ++level) {
        EXPECT_FALSE(completed(level));
        clearBoard();
        EXPECT_TRUE(completed(level));
        player.wait(1500ms);
    }
    EXPECT_EQ(timesViewed("Memory game"), 4);
    const std::string stoppedAt = clock();
    player.wait(60s);
    EXPECT_EQ(clock(), stoppedAt);
    collectThirtyCoins();
}

TEST_F(Memory, UnequalCardsTurnBackAndNoTapCountsMeanwhile) {
    const std::vector<int> cards = cardsInPairs();
    turn(cards[0]);
    turn(cards[2]);
    EXPECT_TRUE(isUp(cards[0]) && isUp(cards[2]));
    // Both taps fall while the unequal pair is still up. Had the first counted, that card would be
    // up below; had the second, the game would be closed and the board could not be cleared.
    player.tap(side("peste_", cards[1]));
    player.tap(screen()["btX"]);
    player.wait(600ms);
    for (const int card : cards) EXPECT_FALSE(isUp(card));
    clearBoard();
    EXPECT_TRUE(completed(0));
}

TEST_F(Memory, ALastPairThatTurnsUpAfterTheMinuteCountsForNothing) {
    EXPECT_EQ(clock(), "01:00");
    const std::vector<int> cards = cardsInPairs();
    for (int i = 0; i < 5; ++i) turn(cards[i]);
    player.waitFor([this] { return clock() == "00:01"; }, "the last second", 60s);
    // About a second is left when the clock shows 00:01. Waiting 850 ms and then turning for 350
    // ms makes 1.2 s, so the tap is in time but the card is up too late.
    player.wait(850ms);
    turn(cards[5]);
    EXPECT_EQ(clock(), "00:00");
    EXPECT_TRUE(isUp(cards[5]));
    expectEndWithNothing(2s);
}

TEST_F(Memory, TimeUpInThePauseAfterTheFirstBoardPaysAndDealsNoSecond) {
    // Clearing six cards takes 400 ms plus 6 times 350 ms, so the board is done at about 59 s. The
    // pause before the next deal then runs across the end of the minute.
    player.wait(56500ms);
    clearBoard();
    player.until("popUpWinCoins");
    EXPECT_EQ(timesViewed("Memory game"), 1);
    collectThirtyCoins();
}

// Differs from running out of time, where one finished board is enough to be paid.
TEST_F(Memory, ClosingPaysNothingEvenAfterABoard) {
    clearBoard();
    player.wait(1500ms);
    player.tap(screen()["btX"]);
    expectEndWithNothing(1s);
}

class VideoReward : public Memory {
protected:
    // With adverts available the finished game offers popUpWin and its video instead of the popup
    // with thirty coins. The mode has to be set before the minute ends, and the failed ASSERT
    // would keep the test body from running.
    void SetUp() override {
        Memory::SetUp();
        player.setAdverts(AdvertMode::Skip);
        clearBoard();
        press("popUpWin.btVideo", 70s);
        player.wait(1s);
        ASSERT_TRUE(player.shown("popUpWin")) << "a video that was skipped changes nothing";
    }
};

TEST_F(VideoReward, WatchedPaysAHundred) {
    player.setAdverts(AdvertMode::Watch);
    player.tap("popUpWin.btVideo");
    player.untilGone("popUpWin");
    EXPECT_EQ(coinsWon(), 100);
}

TEST_F(VideoReward, DeclinedPaysNothing) {
    player.tap("popUpWin.btX");
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(coinsWon(), 0);
}

class Shell : public Levelled {
protected:
    void SetUp() override { open(5, "hideGame"); }

    /// Watches the cups until they rest, and gives the slot to which the first one has travelled.
    int followBall() {
        const Clip& cups = screen()["animatieAN"];
        player.waitFor([&cups] { return cups.frame() == 39; }, "the ball to be hidden");
        // A slot's own x stays at its home while the animation moves the cup drawn inside it, so
        // the drawn bounds are what the eye follows.
        const auto shownX = [&cups](int slot) { return cups.child("bol_", slot).stageBounds().centre().x; };
        double x = cups.x() + cups["bol_0"].x();
        // The timeline stands on frame 39 for as long as the cups are shuffled. While the watched
        // cup rests on frame 1, the slot nearest to the last seen x takes over, because the next
        // move may be drawn by another slot.
        for (; cups.frame() == 39; player.wait(kStep)) {
            // Of two cups that cross, the eye keeps to the one that it saw set off.
            if (cups.child("bol_", _watched).frame() == 1) _watched = slotNearest(cups, "bol_", x);
            x = shownX(_watched);
        }
        // Every hiding starts with the ball in slot 0, so the next call must not begin from the
        // old cup.
        _watched = 0;
        return slotNearest(cups, "bolR_", x);
    }

    Clip& choose(int slot) {
        Clip& cup = screen()["animatieAN"].child("bolR_", slot);
        player.tap(cup);
        return cup;
    }
    void chooseRight() { EXPECT_EQ(choose(followBall()).frame(), 3); }
    // Any other cup will do, and the remainder keeps it in range: a ball in slot 2 leads to slot
    // 0.
    void chooseWrong() { EXPECT_EQ(choose((followBall() + 1) % 3).frame(), 2); }

private:
    static int slotNearest(const Clip& cups, const char* stem, double x) {
        return std::ranges::min(
            {0, 1, 2}, {}, [&](int slot) { return std::abs(cups.x() + cups.child(stem, slot).x() - x); });
    }

    int _watched = 0;
};

TEST_F(Shell, TheBallIsWhereItsCupWasSeenToGo) {
    for (int hiding = 0; hiding < 12; ++hiding) chooseRight();
    EXPECT_EQ(timesViewed("Hide and seek "), 1);
    collectThirtyCoins();
}

TEST_F(Shell, AWrongCupRestartsTheCountAndTheThirdEndsTheGame) {
    // Lives go out from 2 down to 0. Six right choices are made in all, but a wrong one follows
    // each two and sets the count back, so the game still ends unpaid.
    for (int life = 2; life >= 0; --life) {
        chooseRight();
        chooseRight();
        EXPECT_EQ(screen().child("v_", life).frame(), 2);
        chooseWrong();
        EXPECT_EQ(screen().child("v_", life).frame(), 1);
    }
    expectEndWithNothing(1s);
}

class Pawns : public Levelled {
protected:
    using Board = std::array<int, 6>;  // 0 is the empty slot

    void SetUp() override { open(3, "pawnGame"); }

    Board board() const {
        Board pawns{};
        for (int slot = 0; slot < 6; ++slot) {
            const Clip& pawn = screen().child("p_", slot);
            // The empty slot is a pawn clip that is not fully opaque, and its frame is ignored.
            pawns[slot] = pawn.alpha() == 1 ? pawn.frame() : 0;
        }
        return pawns;
    }

    /// The slots to tap, found by a breadth-first search.
    static std::vector<int> shortestWayHome(const Board& start) {
        std::deque<std::pair<Board, std::vector<int>>> open{{start, {}}};
        for (std::set seen{start};; open.pop_front()) {
            // These references stay valid through the loop, since adding to the end of a deque
            // moves no elements and the front is popped only afterwards.
            const auto& [pawns, taps] = open.front();
            if (pawns == Board{1, 2, 3, 4, 5, 0}) return taps;
            const int empty = static_cast<int>(std::ranges::find(pawns, 0) - pawns.begin());
            for (int slot = 0; slot < 6; ++slot) {
                const int apart = std::abs(slot - empty);
                // Slots 0 to 4 form a ring, in which 0 and 4 are neighbours at distance 4, and
                // slot 5 touches each of them. If slot 5 is itself empty it is swapped with
                // itself, and the set of seen boards drops the result.
                if (slot != 5 && empty != 5 && apart != 1 && apart != 4) continue;
                Board next = pawns;
                std::swap(next[slot], next[empty]);
                if (seen.insert(next).second) open.emplace_back(next, taps).second.push_back(slot);
            }
        }
    }

    void move(int slot) {
        player.tap(screen().child("p_", slot));
        player.wait(500ms);
    }
};

TEST_F(Pawns, FourDealsCanBeSolvedWithinTheMinute) {
    for (int level = 0; level < 4; ++level) {
        for (const int slot : shortestWayHome(board())) move(slot);
        EXPECT_TRUE(completed(level));
        player.wait(1500ms);
    }
    EXPECT_EQ(timesViewed("Pawn game"), 4);
    collectThirtyCoins();
}

TEST_F(Pawns, ABlockedPawnStaysAndAnUnsolvedFirstDealPaysNothing) {
    const Board dealt = board();
    move(0);
    // The first move left slot 0 empty. Slot 2 is two places away on the ring, so its pawn may not
    // move and no second sound is heard.
    move(2);
    EXPECT_THAT(board(), ElementsAre(0, dealt[1], dealt[2], dealt[3], dealt[4], dealt[0]));
    EXPECT_EQ(timesHeard("mutaPion"), 1);
    expectEndWithNothing(62s);
    EXPECT_EQ(timesHeard("sad_face"), 1);
}

class Catch : public Levelled {
protected:
    void SetUp() override { open(4, "catchGame"); }

    /// Where the lowest item that can still be caught is.
    std::optional<double> nextLanding() const {
        const Clip* lowest = nullptr;
        for (int i = 0; i < 10; ++i) {
            const Clip& item = screen().child("pica_", i);
            if (item.alpha() == 1 && (!lowest || item.y() > lowest->y())) lowest = &item;
        }
        return lowest ? std::optional{lowest->x()} : std::nullopt;
    }

    /// Plays with the arrow keys, a quarter of a second behind what is on the screen.
    void chaseUntil(const std::function<bool()>& done) {
        // The queue starts with 14 empty readings. After each push and pop the front is the
        // reading from 13 steps before, and while it is empty the gap is 0 and the cart stands
        // still.
        std::deque<std::optional<double>> seen(14);
        for (int step = 0; step < 60 * kStepsPerSecond && !done(); ++step) {
            seen.push_back(nextLanding());
            seen.pop_front();
            const double cartX = screen()["mcCar"].x();
            const double gap = cartX - seen.front().value_or(cartX);
            // A positive tilt drives the cart left, so the sign of the gap leads it to the item.
            // Within 30 units it rests, which stops it from swinging around the target.
            player.tilt(std::abs(gap) < 30 ? 0 : std::copysign(Tilt::kLean, gap));
            player.wait(kStep);
        }
    }

    /// Keeps the cart at the end that is further from what falls.
    void dodgeUntilOutOfLives() {
        // The loop ends when v_0, the last life, goes out. Sixty seconds bound it, so a cart that
        // never loses fails the checks that follow and does not hang the test.
        for (int step = 0; step < 60 * kStepsPerSecond && screen()["v_0"].frame() == 2; ++step) {
            player.tilt(nextLanding().value_or(0) < 562 ? -5 : 5);
            player.wait(kStep);
        }
    }
};

TEST_F(Catch, CanBeWonWithTheKeysAtAHumanPace) {
    chaseUntil([this] { return player.shown("popUpWinCoins"); });
    EXPECT_TRUE(completed(3));
    EXPECT_EQ(timesHeard("catchPrindeOb"), 3 + 7 + 12 + 22);
    collectThirtyCoins();
}

TEST_F(Catch, ThreeMissesInALaterLevelFreezeTheGameAndStillPay) {
    chaseUntil([this] { return completed(1); });
    dodgeUntilOutOfLives();
    const double cartX = screen()["mcCar"].x();
    // Steers away from the nearer end, where a cart that was not frozen would have room to move.
    // Both this and the tap on btX must have no effect before the popup.
    player.tilt(cartX < 562 ? -1 : 1);
    player.tap(screen()["btX"]);
    player.wait(5s);
    EXPECT_EQ(screen()["mcCar"].x(), cartX);
    EXPECT_EQ(timesHeard("catchPierdeOb"), 3);
    EXPECT_FALSE(completed(2));
    collectThirtyCoins();
}

}  // namespace
}  // namespace zest
