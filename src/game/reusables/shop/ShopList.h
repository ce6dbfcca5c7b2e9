#pragma once

#include <string>

#include "engine/display/Clip.h"
#include "game/reusables/VarClass.h"
#include "game/rules/Shop.h"

// What each page of the shop holds, and how its entries look.

namespace zest {

/// The library clip that lists a page.
std::string listName(const ShopPage& page);
int entryCount(const ShopPage& page);

/// For the pages that have a sub-list, which are those of goods.
PriceMarker priceOf(const SavedGame& saved, const ShopPage& page, int entry);

/// Brings one entry's look up to date with the saved game, and says whether it can be chosen.
bool drawEntry(VarClass& vars, const ShopPage& page, int entry, Clip& card);

}  // namespace zest
