/*
 * Drives the game with random actions in spells, each with its own wildness and advert mode. After
 * each action that leaves the app running it counts the visible screens and, once the lobby
 * exists, checks counts and progress. Some spells, and each call of play(), go by way of the open
 * lobby, where the stricter checks apply. Failures leave as exceptions, with the action count
 * still telling how far the run came.
 */
#include "monkey/Monkey.h"

#include <array>

#include "monkey/Checks.h"
#include "monkey/WayHome.h"

namespace zest {
namespace {

constexpr int kLongestSpell = 400;
/// Rewards and level-ups follow one another, each with its sound, after no longer a silence than this.
constexpr Duration kLongestLull = 5s;
// The shares of misbehaving actions a spell can have, from none to four in ten.
constexpr std::array kWildness{0.0, 0.02, 0.1, 0.4};
constexpr std::array kAdvertModes{AdvertMode::None, AdvertMode::Watch, AdvertMode::Skip, AdvertMode::Show};

struct Choice {
    int weight;
    Action action;
};

void doOneOf(Random& random, std::initializer_list<Choice> choices) {
    int total = 0;
    for (const Choice& choice : choices) total += choice.weight;
    // With weights 50, 25 and 5, a ticket of 60 falls to 10 after the first choice and to -15
    // after the second, which is the one that runs. A choice's chance is its weight over the
    // total.
    int ticket = random.below(total);
    for (const Choice& choice : choices) {
        if ((ticket -= choice.weight) < 0) return choice.action();
    }
}

auto oneOf(Random& random, const auto& values) {
    return values[random.below(static_cast<int>(values.size()))];
}

}  // namespace

void Monkey::play(int actions) {
    // The count carries over between calls, so the end is set relative to it. A `continue` below
    // still counts its action.
    for (const int end = _actionsDone + actions; _actionsDone < end; ++_actionsDone) {
        if (!_player.running()) _player.launch();
        // Starts at 0, so the first action begins a spell. A spell drawn as n lasts n + 1 actions.
        if (--_spellLeft < 0) beginSpell();
        act();
        // The action ended the app, so there is no stage to look at; the next turn launches it
        // again.
        if (!_player.running()) continue;
        lookAround();
        // Without a root there is no lobby yet, and the checks below read its clips.
        if (!_player.vars()._mcRoot) continue;
        checkCounts(_player);
        checkProgress();
    }
    goHome();
}

void Monkey::beginSpell() {
    // Half of the later spells start from the lobby, and the others go on from wherever the last
    // one stopped.
    if (_actionsDone > 0 && _random.unit() < 0.5) goHome();
    _spellLeft = _random.below(kLongestSpell);
    _wildness = oneOf(_random, kWildness);
    _player.setAdverts(oneOf(_random, kAdvertModes));
    _player.journal = {};
}

void Monkey::act() {
    _random.unit() < _wildness ? misbehave() : playOn();
}

void Monkey::playOn() {
    doOneOf(_random, {
                         {50, [this] { _hand.useControl(); }},
                         {25,
                          [this] {
                              // The arrow comes first, then a gesture learnt at this station, and
                              // a random control if neither is to be had.
                              if (!_hand.followArrow() && !_hand.recite()) _hand.useControl();
                          }},
                         {5, [this] { _hand.doubleTap(); }},
                         {1, [this] { _player.tilt(2 * _random.unit() - 1); }},
                         {20, [this] { _player.wait(upTo(1s)); }},
                         {2, [this] { _player.wait(upTo(6s)); }},
                     });
}

void Monkey::misbehave() {
    doOneOf(_random, {
                         {30, [this] { _hand.tapAnywhere(); }},
                         {15, [this] { _hand.dragAnywhere(); }},
                         {10, [this] { _hand.doubleTap(); }},
                         {5, [this] { _hand.turnWheel(); }},
                         {15, [this] { interrupt(); }},
                         {20,
                          [this] {
                              _hand.pickUp();
                              // The finger is still down here, so the interruption hits the game
                              // in the middle of a drag.
                              if (_player.running()) interrupt();
                              if (_random.unit() < 0.8)
                                  _hand.letGo();  // or the release is lost, as it can be on a phone
                          }},
                         {3,
                          [this] {
                              if (_player.reachable("btStopAll")) _player.tap("btStopAll");
                          }},
                         {1, [this] { _random.unit() < 0.5 ? _player.quit() : _player.kill(); }},
                     });
}

void Monkey::interrupt() {
    doOneOf(_random, {
                         {30, [this] { _player.back(); }},
                         {15,
                          [this] {
                              _player.setInFront(false);
                              _player.wait(upTo(1s));
                              _player.setInFront(true);
                          }},
                         {10, [this] { _player.skip(upTo(72h) - 24h); }},
                         {2, [this] { _player.skip(upTo(20'000h) - 10'000h); }},
                         {10, [this] { _player.setAdverts(oneOf(_random, kAdvertModes)); }},
                         {10, [this] { _player.wait(upTo(6s)); }},
                         {1, [this] { _player.wait(upTo(200s)); }},  // long enough for a customer to give up
                     });
}

void Monkey::lookAround() {
    for (const std::string_view screen : Glance{_player.runtime().stage()}.screens) {
        ++_screensSeen[std::string(screen)];
    }
}

void Monkey::checkProgress() {
    const SavedGame& saved = _player.saved();
    int levels = saved.level.get();
    for (const Station station : kStations) levels += saved.stationLevel(station);
    // The new sum is stored as the old one is compared. A player seen for the first time has 0 on
    // record and passes. Keeping sums by _idLog lets one player have fewer levels than another
    // without an error.
    if (levels < std::exchange(_levelsReached[_player.vars()._idLog], levels)) {
        throw std::runtime_error("a level has been lost");
    }
}

void Monkey::goHome() {
    findWayHome(_player, _hand);
    // The lambda keeps its silence between calls, adding kStep when no sound was journalled and
    // starting again from 0 when one was. Taking the sounds out each time makes sure that none is
    // counted twice.
    _player.waitFor(
        [this, quiet = Duration{}]() mutable {
            quiet = std::exchange(_player.journal.sounds, {}).empty() ? quiet + kStep : 0s;
            return quiet > kLongestLull;
        },
        "the lobby to come to rest", 120s);
    // Must come after the wait, as rewards still being paid would fail these checks.
    checkLobbyAtRest(_player);
}

}  // namespace zest
