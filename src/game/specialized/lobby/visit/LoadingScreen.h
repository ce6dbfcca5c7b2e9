#pragma once

#include "game/specialized/lobby/LobbyPart.h"

namespace zest {

/// The screen that covers the lobby while a station loads or leaves, and on the ride to the other map.
class LoadingScreen final : public LobbyPart {
public:
    explicit LoadingScreen(RestaurantGame& lobby);

    void show();
    void showWithTip();
    void showProgress(double share);
    /// Hides itself when the ride is over.
    void showRideTo(int map);
    /// Hides it at once, leaving its backdrop to fade away.
    void dissolve();

private:
    void hide();

    Clip& _screen;
};

}  // namespace zest
