#pragma once

#include <array>

#include "engine/core/Random.h"

namespace zest {

/// The moves of the shell game, and where they take the ball. They come in groups of three, in which each
/// two cups change places once.
class CupShuffle {
public:
    static constexpr int kCups = 3;

    struct Swap {
        int left;
        int right;
    };

    /// Puts the ball back on slot 0. The shuffle grows with the level, from 0, and with each right choice.
    void begin(int level, int rightChoices);
    bool finished() const { return _made == _moves; }
    Swap next(Random& random);
    int ballSlot() const { return _ballSlot; }

private:
    std::array<int, kCups> _slots{0, 1, 2};
    int _moves = 0;
    int _made = 0;
    int _ballSlot = 0;
};

}  // namespace zest
