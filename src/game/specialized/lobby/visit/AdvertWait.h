#pragma once

#include "game/specialized/lobby/LobbyPart.h"

namespace zest {

/// Asks for an advert break and covers the lobby until it is over. Whatever the advert network reports or
/// fails to report, the wait ends, and it ends once.
class AdvertWait final : public LobbyPart {
public:
    using LobbyPart::LobbyPart;

    void loadInterAds(Action then);
    /// Ends the wait, if there is one.
    void closeAds();

private:
    void requestBreak();
    void giveUpAfter(Duration patience);

    Ref<Clip> _ferWait;  // the wait window
    Action _then;
    Job _timeout;
    bool _refused = false;
};

}  // namespace zest
