/*
 * Runs the cart and the falling items of the catch game. `startLevel` shuffles, then puts three
 * things on `_levelTime`: steering at each step, a chain of drops in which each `drop` schedules
 * the next, and the end of the level. A fall is a tween on `playTime()` that calls `checkLanding`
 * as it moves, and `putAway` brings the item home for its next use.
 */
#include "game/reusables/minigames/catchGameClass.h"

#include "game/reusables/suffleArrayClass.h"
#include "game/reusables/ui/Animations.h"
#include "game/reusables/ui/Sounds.h"

namespace zest {
namespace {

constexpr double kBelowStage = 660;
constexpr double kMissedAlpha = 0.9;
constexpr double kWheelDegreesPerPixel = 1.8;

enum class Hint { Tilt = 1, Keys };

}  // namespace

catchGameClass::catchGameClass(VarClass& vars) : LevelledGame(vars, "catchGame", Limit::Lives) {
    trackScreenView("Catch game");
}

void catchGameClass::start() {
    screen()["mcHint"].showFrame(runtime().platform().device.hasAccelerometer() ? Hint::Tilt : Hint::Keys);
    for (int i = 0; i < kDropPoints; ++i) {
        Clip& clip = screen().child("pica_", i);  // pica: falls
        _items[i].clip = clip;
        // Read before `LevelledGame::start()` begins the first level, since a fall moves the clip
        // and `putAway` needs the place to return it to.
        _items[i].home = clip.position();
        _dropOrder[i] = i;
    }
    LevelledGame::start();
}

void catchGameClass::startLevel() {
    suffleArrayClass(_dropOrder, random());
    suffleArrayClass(_kinds, random());
    showAnyFrame(screen()["mcCar.mcElem"], random());
    _nextDrop = 0;

    armCloseButton(buttons());
    _levelTime.everyStep([this] { steer(); });
    _levelTime.after(kFirstDropDelay, [this] { drop(); });
    _levelTime.after(kCatchLevels.at(level()).length, [this] {
        // Stops the steering and the drop already scheduled. Items in the air go on falling during
        // the jingle, and can still be caught or cost a life.
        _levelTime.cancelAll();
        completeLevel();
    });
}

void catchGameClass::steer() {
    Clip& cart = screen()["mcCar"];
    cart.setX(steerCart(cart.x(), runtime().tilt()));
    for (const int wheel : {0, 1}) {
        // Derived from the position, so the wheels turn back when the cart does: 100 pixels make
        // 180 degrees.
        cart.child("mcWheel_", wheel).setRotation(cart.x() * kWheelDegreesPerPixel);
    }
}

void catchGameClass::drop() {
    const CatchLevel& pace = kCatchLevels.at(level());
    Item& item = _items[_dropOrder[_nextDrop]];
    putAway(item);  // it may still be falling, missed in the level before
    Clip& clip = *item.clip;
    clip.setAlpha(1);
    clip.showFrame(_kinds[_nextDrop]);
    showAnyFrame(clip["mc"], random());
    item.catchable = true;
    item.fall = playTime().tween(
        clip, {.y = kBelowStage}, pace.fallTime,
        {.onUpdate = [this, &item] { checkLanding(item); }, .onEnd = [&item] { putAway(item); }});

    _levelTime.after(pace.dropInterval, [this] { drop(); });
    _nextDrop = (_nextDrop + 1) % kDropPoints;
    // A round uses each drop point once. The kinds are shuffled again for the next round, while
    // `_dropOrder` stays the same for the whole level.
    if (_nextDrop == 0) suffleArrayClass(_kinds, random());
}

void catchGameClass::checkLanding(Item& item) {
    if (!item.catchable) return;
    const Clip& hitBox = (*item.clip)["mcHit"];
    // Tested before the ground, so an item that touches both in the same step counts as caught.
    if (hitBox.overlaps(screen()["mcCar.mcHit"])) {
        putAway(item);
        trigger(screen()["mcCar.mcBounce"]);
        playEffect(*this, sound::kCatch);
    } else if (hitBox.overlaps(screen()["mcHit2"])) {
        // The tween carries on to the bottom, but its later updates now return early, so one miss
        // costs one life.
        item.catchable = false;
        item.clip->setAlpha(kMissedAlpha);
        Clip& dust = screen()["mcDust"];
        dust.setX(item.home.x);
        trigger(dust);
        loseLife(sound::kMiss);
    }
}

void catchGameClass::putAway(Item& item) {
    item.fall.cancel();
    item.catchable = false;
    item.clip->setAlpha(0);
    item.clip->setPosition(item.home);
}

}  // namespace zest
