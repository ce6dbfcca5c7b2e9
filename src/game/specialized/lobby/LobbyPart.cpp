/*
 * Makes the lobby the part's owner; reading its variables here requires the lobby's base to be
 * constructed first.
 */
#include "game/specialized/lobby/LobbyPart.h"

#include "game/specialized/lobby/RestaurantGame.h"

namespace zest {

LobbyPart::LobbyPart(RestaurantGame& lobby) : Owner(&lobby), _lobby(lobby), _vars(lobby.vars()) {}

}  // namespace zest
