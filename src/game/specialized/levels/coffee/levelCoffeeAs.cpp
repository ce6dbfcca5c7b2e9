#include "game/specialized/levels/coffee/levelCoffeeAs.h"

#include "game/rules/orders/CoffeeOrder.h"
#include "game/specialized/levels/frame/DishSnapshot.h"

namespace zest {
namespace {

using namespace coffee;

enum class TicketFrame { CoffeeOnly = 1, CakeOnly, Both };

constexpr int kCoffeeSlots = 3;
constexpr int kTicketSlots = 8;
constexpr int kPourStart = 2;

}  // namespace

levelCoffeeAs::levelCoffeeAs(VarClass& vars)
    : levelStationAs(vars, Station::Coffee, coffee::drawOrder),
      _mcLocMasa(scene()["mcLocMasa"]),
      _mcLocBlat(scene()["mcLocBlat"]),
      _machine(*this),
      _table(scene()["mcReteta"]),
      _servedCake(scene()["mcPrep1"]),
      _servedCoffee(scene()["mcPrep2"]) {
    const Condition brewed = [this] { return _machine.brewed(); };
    wireWhile(brewed, _machine.cup(), [this] { dragCafea(); });
    wire(_table.clip(), [this] { dragReteta(); });
}

void levelCoffeeAs::showOrder(Clip& ticket) {
    using enum TicketFrame;
    const bool hasCoffee = kCups.contains(order().front());
    const bool hasCake = kDecorations.contains(order().back());
    const TicketFrame withCake = hasCoffee ? Both : CakeOnly;
    ticket.showFrame(hasCake ? withCake : CoffeeOnly);
    ticket["mcSemn"].setVisible(hasCoffee && hasCake);

    const int first = hasCoffee ? 0 : kCoffeeSlots;
    Slots(ticket, "mc_", kTicketSlots - first, first).fill(order());
}

DropRules levelCoffeeAs::dropRules(ItemCode code) {
    if (kCups.contains(code) || kKinds.contains(code)) return {_machine.dropRule(code)};
    if (kBases.contains(code)) return {{_mcLocMasa, [this, code] { dropBase(code); }}};

    const Action land = [this, code] { dropOnDish(code); };
    if (kMilks.contains(code)) return {{_table.clip(), land, [this] { return _table.holdsCoffee(); }}};
    if (kCreams.contains(code)) return {{_table.clip(), land, [this] { return _table.holdsCake(); }}};
    // A decoration finds the cake from anywhere, except in the tutorial, which admits the dish alone.
    const Condition onTable = [this] { return _table.taken(); };
    return {{_table.clip(), land, onTable}, {scene(), land, onTable}};
}

bool levelCoffeeAs::leavesShelf(ItemCode code) const {
    return !kDecorations.contains(code);
}

TutorialSteps levelCoffeeAs::tutorialSteps() {
    const auto ordered = [this](ItemGroup group) { return group.within(order()); };
    const Clip& dish = _table.clip();
    const TutorialSteps toTable{TutorialStep::drag(_machine.cup(), _mcLocMasa)};
    const TutorialSteps toCounter{TutorialStep::drag(dish, _mcLocBlat)};

    return _machine.tutorialSteps(ordered(kCups).front(), ordered(kKinds).front()) + toTable +
           dragEach(ordered(kMilks), dish) + toCounter + dragEach(ordered(kBases), _mcLocMasa) +
           dragEach(ordered(kCreams), dish) + dragEach(ordered(kDecorations), dish) + toCounter;
}

void levelCoffeeAs::stopStation() {
    for (Clip* dish : {&_machine.cup(), &_table.clip(), &_servedCake.clip(), &_servedCoffee.clip()}) {
        dish->setVisible(false);
    }
}

levelStationAs::ServedDish levelCoffeeAs::collectDish() {
    recordSlots(vars(), _servedCake.parts() + _servedCoffee.parts());
    if (_servedCake.decorated()) {
        for (const Clip* piece : _servedCake.pieces()) {
            vars()._arrValueElem.push_back(piece->alpha() > 0 ? 1 : 0);
        }
    }

    return {.codes = _servedCoffee.codes() + _servedCake.codes()};
}

void levelCoffeeAs::dragCafea() {
    const Action puneCafeaMasa = [this] { _machine.moveCupTo(_table); };  // sets it on the table
    const Action toTable = [this, puneCafeaMasa] { takeTable(_table.holdsCoffee(), puneCafeaMasa); };
    carry(_machine.cup(), {binRule([this] { _machine.resetCafea(); }), {_mcLocMasa, toTable}});
}

void levelCoffeeAs::dragReteta() {
    carry(_table.clip(), {binRule([this] { discard(_table); }), {_mcLocBlat, [this] { dropOnCounter(); }}});
}

void levelCoffeeAs::dropOnDish(ItemCode code) {
    const Action addToDish = [this, code] { _table.add(code); };
    if (code == kPouredMilk || kCreams.contains(code)) return pour(code, addToDish, kPourStart);
    addToDish();
}

void levelCoffeeAs::dropBase(ItemCode code) {
    const ItemCodes clearedKinds = kKinds.within(_table.codes());
    takeTable(_table.holdsCake(), [this, code, clearedKinds] {
        for (const ItemCode kind : clearedKinds) shelf().setAway(kind, false);
        _table.begin(code);
        shelf().setAway(code, true);
    });
}

void levelCoffeeAs::dropOnCounter() {
    CoffeeDish& place = _table.holdsCoffee() ? _servedCoffee : _servedCake;
    replaceIf(place.taken(), [this, &place] {
        discard(place);
        place.takeFrom(_table);
        showDone(true);
    });
}

void levelCoffeeAs::takeTable(bool sameKind, Action place) {
    if (!_table.taken()) return place();
    const Action clearAndPlace = [this, place = std::move(place)] {
        discard(_table);
        place();
    };
    if (sameKind) return loadPopReplace(clearAndPlace);
    loadPopReset(clearAndPlace);
}

void levelCoffeeAs::discard(CoffeeDish& dish) {
    if (dish.taken()) shelf().setAway(dish.vessel(), false);
    dish.clear();
}

}  // namespace zest
