#pragma once

#include "game/reusables/Component.h"
#include "game/reusables/ads/adsClass.h"
#include "game/reusables/analytics/analyticsAs.h"
#include "game/reusables/videoReward.h"

namespace zest {

/// The title module's root, which stays under everything else. It makes the shared services and hands over
/// to the lobby.
class StartRestaurantGame final : public Component {
public:
    explicit StartRestaurantGame(VarClass& vars);

private:
    void goGame();

    analyticsAs _analytics{this, vars()};
    videoReward _video{this, vars()};
    adsClass _ads{this, vars()};
};

}  // namespace zest
