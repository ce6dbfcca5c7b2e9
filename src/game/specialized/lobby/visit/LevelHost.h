#pragma once

#include "game/specialized/lobby/LobbyPart.h"
#include "game/specialized/lobby/input/InputHold.h"

namespace zest {

/// Hosts a visit to a station. The levels module is loaded for each customer and is gone completely before
/// the next one is loaded or the lobby comes back.
class LevelHost final : public LobbyPart {
public:
    using LobbyPart::LobbyPart;

    /// From entering a station until the lobby is back.
    bool isVisiting() const { return static_cast<bool>(_hold); }
    /// A level is on the stage and its dish has not been served yet.
    bool isPlaying() const { return _level && !vars()._bolExit; }

    /// Enters a station, which must have a waiting customer.
    void loadStatie(Station station);
    /// Ends the level and the visit.
    void finLevel();

private:
    void loadAll();  // takes the next customer and loads their level
    void loadLevels();
    void startLevel();
    void reloadLevel();
    void unload();
    void htUnloadModule();  // the level is gone: brings the map back

    InputHold _hold;
    Ref<Clip> _level;
};

}  // namespace zest
