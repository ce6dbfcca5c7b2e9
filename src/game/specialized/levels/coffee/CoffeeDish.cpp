#include "game/specialized/levels/coffee/CoffeeDish.h"

#include "game/rules/orders/CoffeeOrder.h"

namespace zest {

using namespace coffee;

CoffeeDish::CoffeeDish(Clip& holder)
    : _holder(holder),
      _parts(holder, {"mcCeasca", "mcCafea", "mcLapte", "mcCrema", "mcDec"}),
      _pieces(_parts[Decorations], "mc_", kDecorations.size()) {
    clear();
}

bool CoffeeDish::holdsCoffee() const {
    return taken() && kCups.contains(vessel());
}

bool CoffeeDish::holdsCake() const {
    return taken() && kBases.contains(vessel());
}

ItemCodes CoffeeDish::codes() const {
    if (!taken()) return {};
    ItemCodes held{vessel()};
    for (const auto& [part, group] : {std::pair{Coffee, kKinds}, {Milk, kMilks}, {Cream, kCreams}}) {
        if (_parts[part].visible()) held.push_back(group.codeOf(_parts[part].frame()));
    }
    for (const ItemCode code : kDecorations.codes()) {
        if (_pieces[kDecorations.indexOf(code)].alpha() > 0) held.push_back(code);
    }
    return held;
}

void CoffeeDish::begin(ItemCode vessel) {
    clear();
    fillSlot(_parts[Vessel], vessel);
    _holder.setVisible(true);
}

void CoffeeDish::add(ItemCode code) {
    if (kKinds.contains(code)) {
        fillSlot(_parts[Coffee], kKinds.numberOf(code));
    } else if (kMilks.contains(code)) {
        fillSlot(_parts[Milk], kMilks.numberOf(code));
    } else if (kCreams.contains(code)) {
        fillSlot(_parts[Cream], kCreams.numberOf(code));
    } else {
        _parts[Decorations].setVisible(true);
        if (_parts[Cream].visible()) _pieces[kDecorations.indexOf(code)].setAlpha(1);
    }
}

void CoffeeDish::takeFrom(CoffeeDish& other) {
    begin(other.vessel());
    for (const ItemCode code : other.codes()) {
        if (code != other.vessel()) add(code);
    }
    _parts[Decorations].setVisible(other.decorated());
    other.clear();
}

void CoffeeDish::clear() {
    _holder.setVisible(false);
    _parts.clear();
    for (Clip* piece : _pieces) piece->setAlpha(0);
}

}  // namespace zest
