#pragma once

#include "engine/Runtime.h"
#include "engine/display/Clip.h"
#include "game/reusables/VarClass.h"

namespace zest {

class RestaurantGame;

/// What the lobby's collaborators have in common: they live as long as the lobby, and reach its root clip and
/// each other through it. They must not call each other while they are being constructed.
class LobbyPart : public Owner {
public:
    explicit LobbyPart(RestaurantGame& lobby);

protected:
    RestaurantGame& lobby() const { return _lobby; }
    VarClass& vars() const { return _vars; }
    SavedGame& saved() const { return _vars.saved(); }
    Random& random() const { return runtime().random(); }

private:
    RestaurantGame& _lobby;
    VarClass& _vars;
};

}  // namespace zest
