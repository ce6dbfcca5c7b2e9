#pragma once

#include "drive/Driver.h"

// What the player can make out of a dish, from its pixels. A dish is looked at alone, where the stage shows
// it.

namespace zest {

/// The parts of a dish that show: its named children or, where one is made of numbered slots, those slots.
std::vector<Clip*> shownParts(const Clip& dish);

/// The share of a part's own pixels that still show on its dish: 1 when nothing of the dish lies over it,
/// 0 when what is drawn after it hides it wholly. Its own pixels are those that it changes once whatever
/// the dish draws after it is taken away.
double seenShare(const Driver& player, const Clip& dish, Clip& part);

/// Fails for each part of the dish of which less than `leastShare` shows.
void expectEachPartShows(const Driver& player, const Clip& dish, double leastShare);

/// How high on the stage the dish's highest pixel lies.
double topOf(const Driver& player, const Clip& dish);

}  // namespace zest
