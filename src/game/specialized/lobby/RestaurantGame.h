#pragma once

#include "game/reusables/ui/Component.h"
#include "game/specialized/lobby/input/InputGate.h"
#include "game/specialized/lobby/input/LobbyControls.h"
#include "game/specialized/lobby/map/Arrivals.h"
#include "game/specialized/lobby/map/CityHint.h"
#include "game/specialized/lobby/map/MapDrag.h"
#include "game/specialized/lobby/map/Scene.h"
#include "game/specialized/lobby/progress/BonusHost.h"
#include "game/specialized/lobby/progress/CoinCounter.h"
#include "game/specialized/lobby/progress/Tasks.h"
#include "game/specialized/lobby/progress/Tutorial.h"
#include "game/specialized/lobby/shop/Purchases.h"
#include "game/specialized/lobby/visit/LevelHost.h"
#include "game/specialized/lobby/visit/LoadingScreen.h"
#include "game/specialized/lobby/visit/RefillPopup.h"
#include "game/specialized/lobby/visit/ReturnSequence.h"
#include "game/specialized/lobby/visit/StationPopup.h"

namespace zest {

/// The lobby module's root and the hub of the game. It owns the collaborators that do the work, and itself
/// only orders the moments that concern several of them: starting, building a map, leaving it and coming
/// back.
class RestaurantGame final : public Component {
public:
    explicit RestaurantGame(VarClass& vars);

    InputGate& input() { return _input; }
    Scene& scene() { return _scene; }
    MapDrag& mapDrag() { return _mapDrag; }
    LoadingScreen& loadingScreen() { return _loadingScreen; }
    Arrivals& arrivals() { return _arrivals; }
    StationPopup& stationPopup() { return _stationPopup; }
    RefillPopup& refillPopup() { return _refillPopup; }
    LevelHost& levelHost() { return _levelHost; }
    CoinCounter& coins() { return _coins; }
    Tasks& tasks() { return _tasks; }
    Tutorial& tutorial() { return _tutorial; }
    Purchases& purchases() { return _purchases; }
    BonusHost& bonusHost() { return _bonusHost; }

    /// Builds a map at once, in place of the shown one.
    void showMap(int map);
    /// Rides to the other map.
    void changeMap();
    /// Clears the stage for a level.
    void leaveMap();
    void returnToMap();
    /// The home button: leaves a level in play, or closes whatever is open and builds the map afresh.
    void stopAllAndLoadLobby();

    /// Shows the experience in `VarClass::_valXP`, which is already in the saved game.
    void animXPPuncte(Action then = {});
    /// Adds experience to the saved game and shows it.
    void grantExperience(int points, Action then = {});

private:
    void startRun();
    void updateStage();    // the upkeep of the saved game
    void loadElemLobby();  // builds the map and all that stands on it
    void closePopups();

    InputGate _input{*this};
    Scene _scene{*this};
    MapDrag _mapDrag{*this};
    LobbyControls _controls{*this};
    LoadingScreen _loadingScreen{*this};
    CityHint _cityHint{*this};
    Arrivals _arrivals{*this};
    StationPopup _stationPopup{*this};
    RefillPopup _refillPopup{*this};
    LevelHost _levelHost{*this};
    ReturnSequence _returnSequence{*this};
    CoinCounter _coins{*this};
    Tasks _tasks{*this};
    Tutorial _tutorial{*this};
    Purchases _purchases{*this};
    BonusHost _bonusHost{*this};
};

}  // namespace zest
