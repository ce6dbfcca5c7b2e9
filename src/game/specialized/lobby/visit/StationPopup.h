#pragma once

#include "game/reusables/ui/Buttons.h"
#include "game/specialized/lobby/LobbyPart.h"
#include "game/specialized/lobby/input/InputHold.h"

namespace zest {

/// The way into a station, with its three options: Refill, Upgrade and Enter. Upgrade asks once more in a
/// popup of its own and then leads to the shop, for which this one steps aside.
class StationPopup final : public LobbyPart {
public:
    explicit StationPopup(RestaurantGame& lobby);

    void loadPopUpChoose(Station station);
    void closePopChoose();
    /// Lights the options that the station can offer now, and dims the others.
    void showOptions();

    /// Hides it, if it is open, until `comeBack`.
    void stepAside();
    /// For the shop to call when it has been closed without a choice.
    void comeBack();

private:
    bool canRefill() const;
    bool canUpgrade() const;
    bool canEnter() const;
    void offer(std::string_view option, bool available, Action action);
    void showStation(Clip& popup) const;
    void showGuidance();
    void popUpUpgrade();
    void closePopUpgrade();

    Clip& _popup;
    std::optional<Station> _station;  // kept while it has stepped aside
    InputHold _hold;
    Ref<Clip> _upgradePopup;
    Buttons _upgradeButtons{this, kPress};
};

}  // namespace zest
