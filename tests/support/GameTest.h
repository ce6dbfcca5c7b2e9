#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/Guest.h"

namespace zest {

/// A test that plays the real game.
class GameTest : public testing::Test, public Guest {
protected:
    static constexpr int kFirstCoins = 2000;

    GameTest() : Guest(ZESTORIA_PACKS) {}

    /// Since the start of a new game.
    int coinsWon() const { return saved().punctaj.get() - kFirstCoins; }
    auto timesHeard(const std::string& sound) const {
        return std::ranges::count(player.journal.sounds, sound);
    }
    auto timesViewed(const std::string& view) const { return std::ranges::count(player.journal.views, view); }
    /// What a clip with a countdown shows, such as "01:00".
    static std::string timeOn(const Clip& clock) {
        return clock["txt_Min"].text() + ":" + clock["txt_Sec"].text();
    }
};

}  // namespace zest
