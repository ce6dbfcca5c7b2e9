/*
 * Checks three bonus games whose difficulty grows with the level: the pairs in a memory deck, the
 * swaps of a cup shuffle and the pawns displaced on a ring board. The deals are random but seeded,
 * so the tests check properties that must hold for whatever comes out, and each test uses one game
 * object again and again to show that a new deal starts afresh.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "game/rules/bonus/CupShuffle.h"
#include "game/rules/bonus/MemoryDeck.h"
#include "game/rules/bonus/PawnBoard.h"

namespace zest {
namespace {

using testing::_;
using testing::Each;
using testing::ElementsAre;
using testing::Pair;

TEST(MemoryDeck, PutsEachPictureOfABoardOnTwoCards) {
    SeededRandom random{1};
    MemoryDeck deck;
    for (int level = 0; level < 4; ++level) {
        std::map<int, int> cardsByPicture;
        for (const int picture : deck.deal(level, random)) ++cardsByPicture[picture];
        EXPECT_EQ(std::ssize(cardsByPicture), level + 3);
        EXPECT_THAT(cardsByPicture, Each(Pair(_, 2)));
    }
}

// Every three hidings raise the level. A hiding need not end with a full group: the second one of
// level 1 has five moves, a group of three and two more.
TEST(CupShuffle, GrowsFromTwoMovesToTenInGroupsThatSwapEachPairOnce) {
    SeededRandom random{1};
    CupShuffle shuffle;
    std::vector<int> lengths;
    for (int hiding = 0; hiding < 12; ++hiding) {
        shuffle.begin(hiding / 3, hiding % 3);
        std::set<std::pair<int, int>> group;
        int moves = 0;
        for (; !shuffle.finished(); ++moves) {
            if (moves % 3 == 0) group.clear();
            const auto [left, right] = shuffle.next(random);
            // With the smaller cup first, the same swap cannot pass as a new pair in reverse, and
            // `emplace` reports a repeat within the group.
            EXPECT_TRUE(left < right && group.emplace(left, right).second);
        }
        lengths.push_back(moves);
    }
    EXPECT_THAT(lengths, ElementsAre(2, 3, 4, 4, 5, 6, 6, 7, 8, 8, 9, 10));
}

TEST(PawnBoard, TheFirstThreeDealsAreOneCycleOfTwoThreeAndFourPawns) {
    SeededRandom random{1};
    PawnBoard board;
    for (int deal = 0; deal < 30; ++deal) {
        const int level = deal % 3;
        board.deal(level, random);
        std::vector<int> astray;
        for (int slot = 0; slot < PawnBoard::kRingSlots; ++slot) {
            // On an ordered ring, slot s holds pawn s + 1.
            if (board.pawnOn(slot) != slot + 1) astray.push_back(slot);
        }
        // This has to stop the test on failure, since `astray[0]` is read below.
        ASSERT_EQ(std::ssize(astray), level + 2);
        std::set<int> cycle;
        // Steps from a slot to the home of the pawn on it until a slot repeats. Two separate swaps
        // would have four pawns astray but a cycle of only two, and fail.
        for (int slot = astray[0]; cycle.insert(slot).second;) slot = board.pawnOn(slot) - 1;
        EXPECT_EQ(cycle.size(), astray.size());
    }
}

TEST(PawnBoard, OnlyTheNeighboursOfTheEmptySlotMove) {
    PawnBoard board;
    const auto movable = [&board] {
        std::vector<int> slots;
        for (int slot = 0; slot < PawnBoard::kSlots; ++slot) {
            if (board.canMove(slot)) slots.push_back(slot);
        }
        return slots;
    };
    // The middle slot starts empty and touches the whole ring. Once slot 0 is empty instead, only
    // its two ring neighbours and the middle, slot 5, can move.
    EXPECT_THAT(movable(), ElementsAre(0, 1, 2, 3, 4));
    board.move(0);
    EXPECT_THAT(movable(), ElementsAre(1, 4, 5));
    EXPECT_TRUE(board.solved()) << "a deal that came out solved is won by the first move";
    board.move(4);
    EXPECT_THAT(movable(), ElementsAre(0, 3, 5));
    EXPECT_FALSE(board.solved());
}

}  // namespace
}  // namespace zest
