/*
 * Plays a gain as a chain of events: the wait for its turn, the star, the filling bar and, from a
 * full level's points on, the banner. The points are in the saved game beforehand, so the gain
 * taken from `_valXP` only steers how the bar moves. Level, points and tasks change at the
 * banner's second cue. `play` removes the object on whichever final event comes.
 */
#include "game/reusables/animXPClass.h"

#include "game/reusables/ui/Outpost.h"
#include "game/reusables/ui/Sounds.h"
#include "game/rules/Lists.h"
#include "game/rules/TaskRules.h"

namespace zest {
namespace {

constexpr Point kGainPlace{228, 153};
constexpr Point kBannerPlace{400, 225};
constexpr int kFullestFrame = 99;

// The cues of the level-up banner.
constexpr std::string_view kShowOldLevel = "level1";
constexpr std::string_view kShowNewLevel = "level2";
constexpr std::string_view kBannerOver = "finalAnim";

void showPoints(Clip& bar, int points) {
    bar["txtProcent"].setText(std::to_string(points) + " / " + std::to_string(animXPClass::kPointsPerLevel));
}

}  // namespace

void animXPClass::play(Owner& caller, VarClass& vars, Action then) {
    Clip& animation = outpostOf(caller, vars._mcRoot->add<animXPClass>(vars));
    for (const std::string_view end : {kFinalAnimPunctaj, kFinalAnimLevelUp}) {
        caller.on(animation, end, [&animation, then] {
            // Removed before `then` runs, so that a further gain started there does not have to
            // wait for this one.
            animation.remove();
            if (then) then();
        });
    }
}

void animXPClass::showBar(VarClass& vars) {
    Clip& bar = (*vars._mcRoot)["mcBar"];
    // Stops a fill that is still running, which would go on moving the frame set below.
    bar.cancelAll();
    bar.showFrame(vars.saved().xp.get());
    bar["txtLevel"].setText(vars.saved().level.get());
    showPoints(bar, vars.saved().xp.get());
}

animXPClass::animXPClass(VarClass& vars)
    : Component(vars), _root(*vars._mcRoot), _gain(std::exchange(vars._valXP, 0)) {
    const auto startInTurn = [this] {
        if (isNext()) animXPPuncte();
    };
    // Set before the direct try below, because `animXPPuncte` cancels it. The other way round, a
    // gain that starts at once would keep polling and start again.
    _waiting = everyStep(startInTurn);
    startInTurn();
}

bool animXPClass::isNext() const {
    for (const auto& sibling : _root.children()) {
        if (dynamic_cast<const animXPClass*>(sibling.get())) return sibling.get() == this;
    }
    // Reached when the constructor asks and no other gain is on the root: this one is not among
    // the children yet.
    return true;
}

void animXPClass::animXPPuncte() {
    _waiting.cancel();
    Clip& star = add("animXP");
    star.setPosition(kGainPlace);
    playEffect(*this, sound::kExperience);
    on(star, kFinalAnimPunctaj, [this, &star](Event& event) {
        event.bubbles = false;  // the same name, coming from this object, means that all is over
        star.remove();
        finishGain();
    });
}

void animXPClass::finishGain() {
    // Capped for display: 105 saved points show as "100 / 100" until the level is raised.
    showPoints(_bar, std::min(saved().xp.get(), kPointsPerLevel));
    fillBar();
    if (saved().xp.get() < kPointsPerLevel) return dispatch(kFinalAnimPunctaj);
    startLevelUp();
}

void animXPClass::fillBar() {
    if (_gain <= 1) return _bar.showFrame(_bar.frame() + _gain);
    // The fill is the bar's own work, because it outlasts this object.
    _bar.cancelAll();
    // Moves one frame a step up to the saved points, but not past 99: with 105 points it stops
    // there and the banner takes over.
    _bar.everyStep([&bar = _bar, target = std::min(saved().xp.get(), kFullestFrame)] {
        if (bar.frame() >= target) return bar.cancelAll();
        bar.showFrame(bar.frame() + 1);
    });
}

void animXPClass::startLevelUp() {
    _root["mcTask"].setVisible(false);
    Clip& banner = add("animLevelUp");
    banner.setPosition(kBannerPlace);
    banner.play();
    playEffect(*this, sound::kLevelUp);

    Clip& number = banner["txtLevel"];
    number.setText(saved().level.get());
    number.setVisible(false);
    on(banner, kShowOldLevel, [&number] { number.setVisible(true); });
    on(banner, kShowNewLevel, [this, &number] {
        raiseLevel();
        number.setText(saved().level.get());
    });
    on(banner, kBannerOver, [this] { finishLevelUp(); });
}

// All in one step, so that however the banner is cut short, no level is lost or granted twice.
void animXPClass::raiseLevel() {
    const int points = saved().xp.get();
    // 230 points at level 4 give level 6 and leave 30 points.
    saved().level.add(points / kPointsPerLevel);
    saved().xp.set(points % kPointsPerLevel);

    // Comes after the raise, because the added tasks depend on the new level.
    saved().setTasks(saved().tasks() + tasksForLevelUp(saved().level.get(), random()));
    saveGame(vars());
}

void animXPClass::finishLevelUp() {
    showBar(vars());
    // Goes one frame past the one `showBar` has set: 5 points left give frame 6.
    _bar.showFrame(saved().xp.get() + 1);
    showCoins(vars());
    dispatch(kFinalAnimLevelUp);
}

}  // namespace zest
