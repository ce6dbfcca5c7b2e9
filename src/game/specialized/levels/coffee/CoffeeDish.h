#pragma once

#include "game/specialized/levels/frame/Slots.h"

namespace zest {

/// A place that holds a coffee or a cake: under the machine, on the work table or on the counter. It has one
/// part for each group of items, so a later milk or cream takes the earlier one's place; only decorations add
/// up.
class CoffeeDish {
public:
    explicit CoffeeDish(Clip& holder);

    Clip& clip() const { return _holder; }
    const Slots& parts() const { return _parts; }
    const Slots& pieces() const { return _pieces; }
    Clip& coffee() const { return _parts[Coffee]; }

    bool taken() const { return _parts[Vessel].visible(); }
    bool holdsCoffee() const;
    bool holdsCake() const;
    /// A decoration was let go over it, whether or not that held.
    bool decorated() const { return _parts[Decorations].visible(); }
    /// The cup or the cake base.
    ItemCode vessel() const { return _parts[Vessel].frame(); }
    /// All that it holds, in the order of the codes.
    ItemCodes codes() const;

    /// Starts a new dish on a cup or a cake base.
    void begin(ItemCode vessel);
    /// Adds a coffee kind, a milk, a cream or a decoration. A decoration holds only on cream.
    void add(ItemCode code);
    /// Takes the dish of `other` in place of its own, and leaves `other` empty.
    void takeFrom(CoffeeDish& other);
    void clear();

private:
    enum Part { Vessel, Coffee, Milk, Cream, Decorations };

    Clip& _holder;
    Slots _parts;
    Slots _pieces;  // of the decorations; alpha turns one on
};

}  // namespace zest
