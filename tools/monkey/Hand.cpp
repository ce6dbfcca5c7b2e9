/*
 * Turns random numbers into gestures on the running game. Most gestures take a fresh look at the
 * stage, choose a control by weighted chance, and then tap it or drag it to a likely destination.
 * Gestures shown by the tutorial arrow while cooking are stored by station and can be repeated
 * later. Since any press, wait or move may end the app, steps that follow one mostly ask running()
 * first.
 */
#include "monkey/Hand.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace zest {
namespace {

constexpr double kAppealOfQuitting = 0.05;
// Reaches 30 past each edge, so a finger can also land or let go outside the stage.
constexpr Rect kStageAndBeyond{-30, -30, kStage.width + 60, kStage.height + 60};

/// "mc_" for "mc_12": the name that a control shares with the rest of its shelf or list.
std::string_view familyOf(const Clip& clip) {
    const std::string_view name = clip.name();
    // A name made up of digits gives npos, and npos + 1 is 0, so its family is the empty string.
    return name.substr(0, name.find_last_not_of("0123456789") + 1);
}

/// A player who took every way out as readily as any other control would never get far into anything.
double appealOf(std::string_view family) {
    static const std::map<std::string_view, double> kAppeal{
        {"btStopAll", 0}, {"btSound", 0.01}, {"bt_loginFB", 0.05}, {"btMenu", 0.02}, {"mcPunctaj", 0.02},
        {"btX", 0.1},     {"btDone", 0.5},   {"f_", 0.15},         {"mcLoc", 5},     {"btEnter", 5},
        {"btMap", 2},     {"btGames", 2},    {"mcL", 2},
    };
    // A family that is not listed has an appeal of 1, the measure for the numbers above.
    const auto found = kAppeal.find(family);
    return found == kAppeal.end() ? 1 : found->second;
}

}  // namespace

bool Hand::answers(Point point, const Clip& arrow) {
    const auto holdsArrow = [&arrow](const Clip* clip) {
        for (const Clip* around = arrow.parent(); around; around = around->parent()) {
            if (around == clip) return true;
        }
        return false;
    };
    // Climbs from the clip under the point and stops at the first one that also holds the arrow. A
    // listener found before that belongs to something the arrow is meant for; one from there on
    // does not count.
    for (const Clip* hit = &_player.runtime().pointer().targetAt(point); hit && !holdsArrow(hit);
         hit = hit->parent()) {
        if (listensToPointer(*hit)) return true;
    }
    return false;
}

void Hand::useControl() {
    const Grip grip = chooseControl();
    // A control wider than half the stage is treated as something to be dragged about, even
    // outside cooking.
    const bool draggable =
        cooking() || (grip.control && grip.control->stageBounds().width > kStage.width / 2);
    // Draggable controls are dragged three times in four and others 15 times in 100; the rest are
    // taps.
    if (_random.unit() >= (draggable ? 0.75 : 0.15)) return _player.tapAt(grip.point);
    // The destination is worked out before pull() presses, because the press may change the stage
    // and leave the grip's clip stale.
    pull(grip.point, destinationFor(grip));
    letGo();
}

void Hand::pickUp() {
    const Grip grip = chooseControl();
    pull(grip.point, destinationFor(grip));
}

bool Hand::followArrow() {
    const Glance seen = glance();
    const std::optional<Point> from = seen.arrow;
    // An arrow may have been dragged out of sight with the map, or behind a panel.
    if (!from || !kStage.contains(*from) || !answers(*from, *seen.arrowClip)) return false;
    _player.down(*from);
    if (!_player.running()) return true;
    // The press may have moved the arrow on to the target, so a second look gives the end of the
    // drag. If the arrow has gone, the finger stays where it is.
    const Point to = glance().arrow.value_or(*from);
    _player.wait(60ms);
    if (cooking()) {
        _player.move(to);
        // Stored under the current station, for recite() to replay there.
        _lessons.at(_player.vars()._statie).push_back({*from, to});
    }
    letGo();
    return true;
}

bool Hand::recite() {
    if (!cooking()) return false;
    const std::vector<Gesture>& lesson = _lessons.at(_player.vars()._statie);
    if (lesson.empty()) return false;
    if (!std::exchange(_recitingAt, _player.vars().bbLevel)) _recited = 0;
    // Goes round the lesson: three gestures are played as 0, 1, 2, 0 and so on.
    const Gesture gesture = lesson[_recited++ % lesson.size()];
    pull(gesture.from, gesture.to);
    letGo();
    return true;
}

void Hand::doubleTap() {
    // Chosen once, so that both taps land on the same spot even if the first changes the stage.
    const Point point = chooseControl().point;
    _player.tapAt(point);
    if (_player.running()) _player.tapAt(point);
}

void Hand::dragAnywhere() {
    const Point from = anywhere();
    pull(from, anywhere());
    letGo();
}

void Hand::turnWheel() {
    _player.move(within(kStage));
    _player.turnWheel(_random.below(21) - 10);
}

void Hand::letGo() {
    if (_player.running()) _player.up();
}

// A race in which each control draws a time by its appeal; the first that a finger can reach wins.
Hand::Grip Hand::chooseControl() {
    const std::vector<const Clip*> controls = glance().controls;
    std::map<std::string_view, int> familySizes;
    for (const Clip* control : controls) ++familySizes[familyOf(*control)];

    std::multimap<double, const Clip*> race;
    for (const Clip* control : controls) {
        const std::string_view family = familyOf(*control);
        // Nine clips of one family get a third of its appeal each. Together they weigh 3 and not
        // 9, so a long shelf does not crowd out single buttons.
        double appeal = appealOf(family) / std::sqrt(familySizes[family]);
        if (control->parent()->libraryName() == "popExit" && family == "btYes") appeal = kAppealOfQuitting;
        // The draw is exponential with a mean of 1 / appeal: a roll of 0.5 gives 0.69 at appeal 1
        // and 0.14 at appeal 5. Appeal 0 stays out, which also avoids dividing by zero.
        if (appeal > 0) race.emplace(-std::log(1 - _random.unit()) / appeal, control);
    }
    for (const auto& [time, control] : race) {
        const Rect area = control->stageBounds().intersection(kStage);
        if (area.empty()) continue;
        // Tries a random point first and then the centre, which may be free when the other is
        // covered.
        for (const Point point : {within(area), area.centre()}) {
            const Clip* hit = _player.runtime().stage().pick(point);
            if (hit && control->contains(*hit)) return {control, point};
        }
    }
    // Nothing was in reach: callers get a null control and press the middle of the stage.
    return {.point = kStage.centre()};
}

// Things are mostly meant to be dropped on a neighbour that is not of their own kind.
Point Hand::destinationFor(const Grip& grip) {
    if (!grip.control || _random.unit() < 0.1) return anywhere();
    std::vector<Point> places;
    for (const auto& neighbour : grip.control->parent()->children()) {
        if (!neighbour->name().starts_with("mc") || familyOf(*neighbour) == "mc_") continue;
        const Point middle = neighbour->stageBounds().centre();
        if (neighbour.get() != grip.control && kStage.contains(middle)) places.push_back(middle);
    }
    // Neighbours count as destinations only while cooking; elsewhere a drag ends at a random
    // point.
    const bool onWorktop = cooking() && !places.empty();
    return onWorktop ? places[_random.below(static_cast<int>(places.size()))] : anywhere();
}

void Hand::pull(Point from, Point to) {
    _player.down(from);
    // Moves in two stages, halfway and then all the way, so the game sees a drag and not a jump.
    // The finger is still down at the end, and letting go is left to the caller.
    for (const double share : {0.5, 1.0}) {
        if (_player.running()) _player.wait(80ms);
        if (_player.running()) _player.move(from + (to - from) * share);
    }
}

Point Hand::within(const Rect& area) {
    return {area.x + _random.unit() * area.width, area.y + _random.unit() * area.height};
}

Point Hand::anywhere() {
    return within(kStageAndBeyond);
}

}  // namespace zest
