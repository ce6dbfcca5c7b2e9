/*
 * Counts the halves in and presses them once a cup is there too. Cup and fruit may come in either
 * order, as both `putCup` and `putHalf` light the button by `loaded`. `startDozator` runs the
 * motor until the cup's "finalAnim" event, and `takeCup` resets the state for the next round.
 */
#include "game/specialized/levels/lemonade/Juicer.h"

namespace zest {
namespace {

constexpr int kFillStart = 2;

}  // namespace

Juicer::Juicer(levelStationAs& level)
    : _motor(level), _mcPaharAnim(level.scene()["mcPaharAnim"]), _load(body(), {"mcLoad1", "mcLoad2"}) {
    _mcPaharAnim.setVisible(false);
    const Condition ready = [this] { return loaded() && !_motor.running() && !done(); };
    level.wireWhile(ready, button(), [this] { startDozator(); });
}

void Juicer::putCup(ItemCode code) {
    fillSlot(_mcPaharAnim, code);
    _mcPaharAnim["mc"].showFrame(1);
    _mcPaharAnim["mc.mc"].showFrame(1);
    _motor.lightButton(loaded());
}

void Juicer::putHalf(int fruitKind) {
    ++_parteFruct;
    _tipFruct = fruitKind;
    _load.fillNext(fruitKind);
    _motor.lightButton(loaded());
}

void Juicer::wasteLoneHalf() {
    // A full pair is kept, for it may still be waiting for a cup.
    if (hasFruit()) return;
    _parteFruct = 0;
    _load.clear();
}

void Juicer::takeCup() {
    _mcPaharAnim.setVisible(false);
    _parteFruct = 0;
    _finDozator = false;
    _motor.lightButton(false);
}

void Juicer::startDozator() {
    _motor.run(_tipFruct + 1);
    _load.clear();
    _mcPaharAnim["mc"].showFrame(_tipFruct);
    _mcPaharAnim["mc.mc"].playFrom(kFillStart);
    _motor.on(_mcPaharAnim, "finalAnim", [this] { finalAnimSuc(); });
}

void Juicer::finalAnimSuc() {
    _motor.halt();
    _finDozator = true;
}

}  // namespace zest
