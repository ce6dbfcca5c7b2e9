/*
 * Deals a board of cards and plays it as a loop: awaitTap arms the cards that lie face down,
 * turnUp flips the tapped one, and the second of two goes to compare, which completes the level or
 * leads back to awaitTap. The steps follow one another through the end callbacks of the flips, and
 * _unpaired carries the first card over to the next tap.
 */
#include "game/reusables/minigames/memoGameClass.h"

#include <algorithm>

#include "game/reusables/ui/Animations.h"

namespace zest {
namespace {

constexpr Duration kFoldTime = 150ms;
constexpr Duration kMismatchWait = 300ms;

}  // namespace

memoGameClass::memoGameClass(VarClass& vars) : LevelledGame(vars, "memoryGame", Limit::Countdown) {}

void memoGameClass::startLevel() {
    trackScreenView("Memory game");
    const int board = level() + 1;
    Clip& table = screen()["mcCarti"];  // carti: cards
    table.showFrame(board);
    _cards.clear();
    for (const int picture : _deck.deal(level(), random())) {
        // A card's names end in its number and then the board's. peste: over.
        const int suffix = static_cast<int>(_cards.size() + 1) * 10 + board;
        // At level 1 the board is 2, so the third card gets the suffix 3 * 10 + 2 = 32, which
        // names mc_32 and peste_32.
        _cards.push_back({.face = table.child("mc_", suffix), .back = table.child("peste_", suffix)});
        _cards.back().face->showFrame(picture);
    }
    awaitTap();
}

void memoGameClass::awaitTap() {
    if (!inPlay()) return;
    armCloseButton(buttons());
    // The handlers keep references into _cards, so the vector must not grow once they are armed.
    for (Card& card : _cards) {
        if (!card.faceUp) buttons().arm(*card.back, [this, &card] { turnUp(card); });
    }
}

void memoGameClass::turnUp(Card& card) {
    card.faceUp = true;
    flip(*card.back, *card.face, [this, &card] {
        if (!inPlay()) return;
        if (_unpaired) return compare(*std::exchange(_unpaired, nullptr), card);
        _unpaired = &card;
        awaitTap();
    });
}

void memoGameClass::compare(Card& first, Card& second) {
    if (first.face->frame() != second.face->frame()) {
        playTime().after(kMismatchWait, [this, &first, &second] {
            turnDown(first);
            // Both flips start together and last equally long, so the end of the second serves for
            // both.
            turnDown(second, [this] { awaitTap(); });
        });
        return;
    }
    for (const Card* card : {&first, &second}) trigger((*card->face)["mcPaired"]);
    // Mismatched cards go down again before the next tap, so if every card is up after a match,
    // every card is paired.
    if (std::ranges::all_of(_cards, &Card::faceUp)) return completeLevel();
    awaitTap();
}

void memoGameClass::turnDown(Card& card, Action then) {
    card.faceUp = false;
    flip(*card.face, *card.back, std::move(then));
}

void memoGameClass::flip(Clip& upper, Clip& lower, Action then) {
    const auto unfold = [this, &lower, then = std::move(then)] {
        tween(lower, {.scaleX = 1}, kFoldTime, {.onEnd = then});
    };
    tween(upper, {.scaleX = 0}, kFoldTime, {.onEnd = unfold});
}

}  // namespace zest
