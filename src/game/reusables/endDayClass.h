#pragma once

#include "game/reusables/ui/Buttons.h"
#include "game/reusables/ui/Component.h"

namespace zest {

/// The result of one customer. It credits `_nrCoins` exactly once, however it ends, and offers videos: to
/// double the reward or, if there is none, towards a pack. Reports `kNextClient` or `kClosePop`.
class endDayClass final : public Component {
public:
    endDayClass(VarClass& vars, Station station, int customer, Duration waited, bool timedOut = false);

private:
    void showReward();
    void showVerdict();
    void showPacks();
    void armButtons();
    void share();
    void offerVideo(Clip& button, Action onWatched);

    int xpToDouble() const { return std::max(vars()._valXP - vars()._doubledXP, 0); }
    void doubleReward();
    void countVideoForPack(int offer);
    void credit();
    void close(std::string_view outcome);

    Clip& _popup;
    Buttons _buttons{this, kPress, Buttons::WhenOff::Dimmed};
    const Station _station;
    const int _customer;
    const bool _timedOut;
    const bool _paid;
    bool _settled = false;  // the coins have been credited, or a pack has paid in their place
};

}  // namespace zest
