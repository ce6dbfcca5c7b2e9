#pragma once

#include "game/reusables/ui/Component.h"

namespace zest {

/// Shows a gain of experience that is already in the saved game, taking its size from `VarClass::_valXP`: a
/// star flies to the bar, the bar fills, and a full bar raises the player's level under a banner. It belongs
/// on the lobby's root, where it waits for any earlier one, and ends with one of its two events.
class animXPClass final : public Component {
public:
    static constexpr std::string_view kFinalAnimPunctaj = "finalAnimPunctaj";  // ended without a level-up
    static constexpr std::string_view kFinalAnimLevelUp = "finalAnimLevelUp";
    static constexpr int kPointsPerLevel = 100;

    /// Plays one, removes it at its end and then runs `then`. It goes early if `caller` does.
    static void play(Owner& caller, VarClass& vars, Action then = {});
    /// Sets the bar to the saved experience and level at once.
    static void showBar(VarClass& vars);

    explicit animXPClass(VarClass& vars);

private:
    bool isNext() const;
    void animXPPuncte();  // the points fly to the bar
    void finishGain();
    void fillBar();
    void startLevelUp();
    void raiseLevel();
    void finishLevelUp();

    Clip& _root;
    Clip& _bar = _root["mcBar"];
    int _gain;
    Job _waiting;
};

}  // namespace zest
