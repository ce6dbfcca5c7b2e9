#pragma once

#include <map>

#include "monkey/Hand.h"

namespace zest {

/// A seeded random player. It plays in spells: in a calm one it keeps to the controls, and so gets deep into
/// the game; in a wild one it also taps anywhere, breaks off drags, presses the back key, leaves for the
/// background, moves the date, and restarts or kills the app.
///
/// Whatever goes wrong throws: an error in the game, one of Checks.h, progress that is lost, or a
/// state from which the lobby cannot be reached.
class Monkey {
public:
    Monkey(Driver& player, std::uint64_t seed) : _player(player), _random(~seed) {}

    /// Launches the app if need be, and ends in the open lobby.
    void play(int actions);

    int actionsDone() const { return _actionsDone; }
    /// For each screen and popup, how many actions ended with it on the stage.
    const std::map<std::string, int, std::less<>>& screensSeen() const { return _screensSeen; }

private:
    void beginSpell();
    void act();
    void playOn();
    void misbehave();
    void interrupt();
    void lookAround();
    void checkProgress();
    void goHome();
    Duration upTo(Duration longest) { return longest * _random.unit(); }

    Driver& _player;
    SeededRandom _random;
    Hand _hand{_player, _random};
    double _wildness = 0;  // the share of actions that misbehave
    int _spellLeft = 0;
    int _actionsDone = 0;
    std::map<std::string, int, std::less<>> _screensSeen;
    std::map<std::string, int> _levelsReached;  // the player's and the stations', summed, by player
};

}  // namespace zest
