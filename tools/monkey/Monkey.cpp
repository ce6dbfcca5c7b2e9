#include "monkey/Monkey.h"

#include <array>

#include "game/rules/Arrivals.h"
#include "monkey/WayHome.h"

namespace zest {
namespace {

constexpr int kLongestSpell = 400;
constexpr std::array kWildness{0.0, 0.02, 0.1, 0.4};
constexpr std::array kAdvertModes{AdvertMode::None, AdvertMode::Watch, AdvertMode::Skip, AdvertMode::Show};

struct Choice {
    int weight;
    Action action;
};

void doOneOf(Random& random, std::initializer_list<Choice> choices) {
    int total = 0;
    for (const Choice& choice : choices) total += choice.weight;
    int ticket = random.below(total);
    for (const Choice& choice : choices) {
        if ((ticket -= choice.weight) < 0) return choice.action();
    }
}

auto oneOf(Random& random, const auto& values) {
    return values[random.below(static_cast<int>(values.size()))];
}

void require(bool holds, const char* otherwise) {
    if (!holds) throw std::runtime_error(otherwise);
}

}  // namespace

void Monkey::play(int actions) {
    for (const int end = _actionsDone + actions; _actionsDone < end; ++_actionsDone) {
        if (!_player.running()) _player.launch();
        if (--_spellLeft < 0) beginSpell();
        act();
        if (!_player.running()) continue;
        lookAround();
        checkCounts();
    }
    findWayHome(_player, _hand);
}

void Monkey::beginSpell() {
    if (_actionsDone > 0 && _random.unit() < 0.5) findWayHome(_player, _hand);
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
        {25, [this] { if (!_hand.followArrow() && !_hand.recite()) _hand.useControl(); }},
        {2, [this] { _hand.doubleTap(); }},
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
        {20, [this] {
             _hand.pickUp();
             if (_player.running()) interrupt();
             if (_random.unit() < 0.8) _hand.letGo();  // or the release is lost, as it can be on a phone
         }},
        {3, [this] { if (_player.reachable("btStopAll")) _player.tap("btStopAll"); }},
        {1, [this] { _random.unit() < 0.5 ? _player.quit() : _player.kill(); }},
    });
}

void Monkey::interrupt() {
    doOneOf(_random, {
        {30, [this] { _player.back(); }},
        {15, [this] {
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
    for (const std::string_view screen : Glance{_player.runtime().stage()}.screens) ++_screensSeen[std::string(screen)];
}

void Monkey::checkCounts() {
    const VarClass& vars = _player.vars();
    if (!vars._mcPunctaj) return;
    const SavedGame& saved = _player.saved();
    require(!(*vars._mcPunctaj)["txtPunctaj"].text().starts_with('-'), "the balance is negative");
    require(vars._nrCoins >= 0 && vars._baniG >= 0 && vars._valXP >= 0, "a reward is negative");

    int levels = saved.level.get();
    for (const Station station : kStations) {
        const int waiting = vars._arrNrClientiStatie[indexOf(station)];
        require(waiting >= 0 && waiting <= mostWaiting(saved.stationLevel(station)), "a queue is out of range");
        levels += saved.stationLevel(station);
    }
    require(levels >= std::exchange(_levelsReached[vars._idLog], levels), "a level has been lost");
}

}  // namespace zest
