#pragma once

#include "game/specialized/levels/machines/Motor.h"

namespace zest {

/// Presses the two halves of a fruit into the cup that stands under it, when Start is pressed.
class Juicer {
public:
    explicit Juicer(levelStationAs& level);

    Clip& body() const { return _motor.body(); }
    Clip& button() const { return _motor.button(); }
    Clip& cup() const { return _mcPaharAnim; }
    ItemCode cupCode() const { return _mcPaharAnim.frame(); }
    /// The kind of the fruit that went in last, from 1.
    int fruitKind() const { return _tipFruct; }

    bool hasCup() const { return _mcPaharAnim.visible(); }
    /// Both halves are in; they count until the full cup leaves.
    bool hasFruit() const { return _parteFruct == kHalves; }
    bool done() const { return _finDozator; }

    void putCup(ItemCode code);
    void putHalf(int fruitKind);
    /// One half alone never makes juice.
    void wasteLoneHalf();
    void takeCup();

private:
    static constexpr int kHalves = 2;

    bool loaded() const { return hasCup() && hasFruit(); }
    void startDozator();  // presses the juice
    void finalAnimSuc();  // the cup is full

    Motor _motor;
    Clip& _mcPaharAnim;        // the cup
    Slots _load;               // the halves as they show in the drum
    int _parteFruct = 0;       // halves put in
    int _tipFruct = 1;         // their kind
    bool _finDozator = false;  // the juice is done
};

}  // namespace zest
