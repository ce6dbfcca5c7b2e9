#pragma once

#include "game/rules/Doneness.h"
#include "game/specialized/levels/levelStationAs.h"

namespace zest {

/// The fast-food plate: a bun or a pan dish at the bottom, a patty, toppings and sauces.
class FoodPlate {
public:
    enum class Base { None, Bun, PanDish };

    FoodPlate(levelStationAs& level, Clip& plate);

    Base base() const;
    ItemCodes codes() const;
    /// Something on it was fried, and all that was is cooked.
    bool cooked() const;
    /// Leaves it in the dish snapshot.
    void record() const;

    /// These two put a bun, or a dish from the pan, at the bottom.
    void punePaine(ItemCode bun);
    void puneCarne(ItemCode panDish, Doneness doneness);
    void putPatty(ItemCode patty, Doneness doneness);
    void addTopping(ItemCode topping);
    void addSauce(ItemCode sauce);
    void clear();

private:
    /// Lays the plate out anew, and lets the part that was just put on it drop into place.
    void settle(Clip& added);
    void restack();

    levelStationAs& _level;
    Clip& _plate;
    Clip& _bottom;
    Clip& _patty;
    Clip& _topBun;
    Slots _toppings;
    Slots _sauces;
    Slots _all;  // without the top bun
};

/// The frame of the bottom slot, on the plate and on the ticket, that shows a bun or a pan dish.
int baseFrame(ItemCode code);
/// The slots for the toppings, on the plate or on the ticket.
Slots toppingSlots(const Clip& holder);

}  // namespace zest
