#pragma once

#include <span>
#include <string_view>

#include "engine/display/Clip.h"
#include "game/rules/Stations.h"

namespace zest {

/// The frames of the tag that says what a thing costs.
enum class Tag { Owned = 1, Coins, Video };

/// `picture` has a frame for each station, and its child `mc` one for each item.
void showItem(Clip& picture, Station station, ItemCode item);

/// Shows the items in the pictures named `stem` and a number from 0, as far as those go, and hides the rest.
void showItems(Clip& holder, std::string_view stem, Station station, std::span<const ItemCode> items);

}  // namespace zest
