#pragma once

#include <array>

namespace zest {

/// A reward for a number of videos, watched over any number of runs.
struct VideoPack {
    int index;  // of its saved count
    int videos;
    int coins;
    int xp;
    bool endsAdvertBreaks;
};

/// By saved count. No screen offers a pack for the fourth.
inline constexpr std::array kVideosNeeded{10, 5, 30, 40};

inline constexpr std::array<VideoPack, 3> kVideoPacks{{
    {.index = 0, .videos = kVideosNeeded[0], .coins = 7000, .xp = 300, .endsAdvertBreaks = true},
    {.index = 1, .videos = kVideosNeeded[1], .coins = 1000, .xp = 50, .endsAdvertBreaks = false},
    {.index = 2, .videos = kVideosNeeded[2], .coins = 15000, .xp = 200, .endsAdvertBreaks = true},
}};

inline constexpr std::array kBankPacks{kVideoPacks[0], kVideoPacks[1]};
/// Offered after a customer who paid nothing.
inline constexpr std::array kConsolationPacks{kVideoPacks[0], kVideoPacks[2]};

}  // namespace zest
