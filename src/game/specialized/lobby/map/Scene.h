#pragma once

#include <vector>

#include "game/specialized/lobby/LobbyPart.h"

namespace zest {

/// The shown map with its floor, stations, decorations and waiting customers. It only draws what the saved
/// game and the arrivals say. The map is made anew at every build, and there is none during a level.
class Scene final : public LobbyPart {
public:
    using LobbyPart::LobbyPart;

    void build();
    void remove();

    bool shows(Station station) const { return _mcLobby && mapOf(station) == vars()._map; }
    /// The five stations of the current map.
    std::span<const Station> stations() const;

    Clip& map() const { return *_mcLobby; }
    Clip& floor() const { return map()["mcPodea"]; }
    /// Its frame is the station's level + 1.
    Clip& station(Station station) const;
    /// The flower or the statue slots, in order.
    std::vector<Clip*> slots(DecorationKind kind) const;
    /// An empty slot is unseen.
    static void showSlot(Clip& slot, int frame);

    /// Redraws a station's queue, tables and clock, if it is on the shown map.
    void showCustomers(Station station);
    /// Lets the last customer in the queue hop into place.
    void welcome(Station station);
    void highlight(Station station, bool lit);

private:
    Clip& atStation(std::string_view stem, int number, Station station) const;
    void showDecorations(DecorationKind kind);
    void showClock(Station station);

    Ref<Clip> _mcLobby;
};

}  // namespace zest
