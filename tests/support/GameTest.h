#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/Guest.h"

namespace zest {

/// A test that plays the real game.
class GameTest : public testing::Test, public Guest {
protected:
    GameTest() : Guest(ZESTORIA_PACKS) {}
};

}  // namespace zest
