#pragma once

#include "game/reusables/VarClass.h"
#include "game/rules/Doneness.h"
#include "game/specialized/levels/frame/Slots.h"

namespace zest {

/// The fast-food plate: a bun or a pan dish at the bottom, a patty, toppings and sauces.
class FoodPlate {
public:
    enum class Base { None, Bun, PanDish };

    explicit FoodPlate(Clip& plate);

    Base base() const;
    ItemCodes codes() const;
    /// Something on it was fried, and all that was is cooked.
    bool cooked() const;
    void record(VarClass& vars) const;

    void punePaine(ItemCode bun);
    void puneCarne(ItemCode panDish, Doneness doneness);
    void putPatty(ItemCode patty, Doneness doneness);
    void addTopping(ItemCode topping);
    void addSauce(ItemCode sauce);
    void clear();

private:
    void restack();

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

}  // namespace zest
