#pragma once

#include <optional>

#include "game/reusables/ads/adsClass.h"
#include "game/reusables/analytics/analyticsAs.h"
#include "game/reusables/playSoundB.h"
#include "game/reusables/rateApp/rateAppClass.h"
#include "game/reusables/social/socialClass.h"
#include "game/reusables/ui/Buttons.h"
#include "game/reusables/ui/Component.h"
#include "game/reusables/videoReward.h"
#include "game/specialized/title/AccountSync.h"
#include "game/specialized/title/SignIn.h"

namespace zest {

/// The title module's root, which stays under everything else for the whole run. It makes the shared
/// services, and leads from the loading window through sign-in and Play to the lobby.
class StartRestaurantGame final : public Component {
public:
    explicit StartRestaurantGame(VarClass& vars);

private:
    void readSoundSwitches();
    void updateStage();  // the probe has answered: shows the title
    void goGame();       // Play was pressed
    void goStartGame();  // the saved game is settled: clears the title away
    void loadLobby();

    analyticsAs _analytics{this, vars()};
    socialClass _social{this, vars()};
    videoReward _video{this, vars()};
    adsClass _ads{this, vars()};
    rateAppClass _rating{this, vars()};

    std::optional<playSoundB> _snd;
    Buttons _play{this, kClick};
    SignIn _signIn{*this, [this] { _play.arm((*this)["bt_play"], [this] { goGame(); }); }};
    AccountSync _account{this, vars()};
};

}  // namespace zest
