#pragma once

#include <vector>

#include "game/reusables/minigames/frame/LevelledGame.h"
#include "game/rules/bonus/MemoryDeck.h"

namespace zest {

/// The memory game: four ever larger boards of cards, to be cleared pair by pair within one minute.
class memoGameClass final : public LevelledGame {
public:
    explicit memoGameClass(VarClass& vars);

private:
    struct Card {
        Ref<Clip> face;
        Ref<Clip> back;
        bool faceUp = false;
    };

    void startLevel() override;
    void awaitTap();
    void turnUp(Card& card);
    void compare(Card& first, Card& second);
    void turnDown(Card& card, Action then = {});
    /// Folds one side of a card away and then unfolds the other.
    void flip(Clip& upper, Clip& lower, Action then);

    MemoryDeck _deck;
    std::vector<Card> _cards;
    Card* _unpaired = nullptr;  // the card that is up and waits for a second
};

}  // namespace zest
