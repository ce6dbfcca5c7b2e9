#pragma once

#include "drive/Driver.h"
#include "monkey/Glance.h"

namespace zest {

/// A random player's finger: it picks something that it can reach, and taps or drags it. Any gesture may end
/// the app.
class Hand {
public:
    Hand(Driver& player, Random& random) : _player(player), _random(random) {}

    /// Taps or drags a control, whichever suits it better. The home button is left alone.
    void useControl();
    /// Presses a control and moves it off, without letting go.
    void pickUp();
    /// Taps where the tutorial arrow points, or drags from there to where it points next. False if there is
    /// no arrow.
    bool followArrow();
    /// Repeats the next gesture that the arrow once showed at this station, which is how a random player
    /// comes by whole dishes. False if it has learnt none here.
    bool recite();
    void doubleTap();
    void tapAnywhere() { _player.tapAt(anywhere()); }
    void dragAnywhere();
    void turnWheel();
    void letGo();

private:
    struct Grip {
        const Clip* control = nullptr;  // null if nothing was in reach
        Point point;
    };

    struct Gesture {
        Point from;
        Point to;
    };

    Glance glance() const { return Glance{_player.runtime().stage()}; }
    /// Whether a press there would reach something that listens, other than what holds the arrow: that
    /// would be only the screen under a panel.
    bool answers(Point point, const Clip& arrow);
    bool cooking() const { return _player.vars().bbLevel && !_player.vars()._bolExit; }
    Grip chooseControl();
    Point destinationFor(const Grip& grip);
    void pull(Point from, Point to);
    Point within(const Rect& area);
    Point anywhere();

    Driver& _player;
    Random& _random;
    std::array<std::vector<Gesture>, kStationCount> _lessons;
    Ref<PausableLevel> _recitingAt;
    std::size_t _recited = 0;
};

}  // namespace zest
