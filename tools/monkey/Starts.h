#pragma once

#include "support/Guest.h"

namespace zest {

/// How far along the career is that a monkey finds. No station has given its own tutorial yet.
enum class Start {
    New,       // an empty data folder
    MidGame,   // most stations open, and coins for a few purchases
    AllOwned,  // every station at its top level, every item and floor, and coins without end
};

/// Writes that save. The app must not be running.
void prepare(Guest& guest, Start start);

}  // namespace zest
