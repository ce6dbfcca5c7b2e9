/*
 * Rebuilds a served dish on a postcard from the parallel arrays in `VarClass`. layoutOf() names a
 * station's parts, findParts() turns them into a flat list of clips, and redrawDish() gives clip i
 * its visibility, frame and, for some stations, place from entry i. Whatever does not fit that
 * pattern is left to the station's finish function, which runs last. The order and number of parts
 * in a layout must therefore match the snapshot, or every later part shows another one's state.
 */
#include "game/reusables/social/DishRedraw.h"

#include "engine/display/Clip.h"
#include "game/reusables/CreamTiers.h"
#include "game/rules/Doneness.h"

namespace zest {
namespace {

using Parts = std::vector<Clip*>;

/// One part of a dish or, with a count, a row of parts numbered from 0.
struct PartRow {
    std::string_view path;
    int count = 0;
};

/// How one station's snapshot is read.
struct Layout {
    std::vector<PartRow> parts;    // in the snapshot's order
    std::string_view base;         // the clip that shows `_frameCoca`, if any
    bool valuesAreFrames = false;  // `_arrValueElem` holds a part's frame, or 0, in place of a flag
    bool placed = false;           // `_arrPozElem` holds the parts' places
    /// Shows what the snapshot holds beyond the parts, and what it leaves unsaid.
    void (*finish)(const Clip& postcard, const Parts& parts, const VarClass& vars) = nullptr;
};

void showCooked(const Clip& part) {
    if (Clip* food = part.find("mc")) food->showFrame(lookOf(Doneness::Gatit));
}

void showDrink(const Clip& postcard, int drink) {
    Clip& glass = postcard["mcPahar"];
    glass.showFrame(drink);
    glass.setAlpha(1);
}

// Parts 0 and 1 are `mcJos` and `mc_0`, the two that have a cooked look. The last entry of
// `_arrValueElem` is the drink's frame, with 0 for no drink, and the last of `_arrPozElem` is the
// place of the bun's top.
void finishFood(const Clip& postcard, const Parts& parts, const VarClass& vars) {
    constexpr int kBuns = 2;  // the bottom's first frames
    constexpr int kSauces = 3;
    constexpr int kPanDishLayout = 2;
    Clip& plate = postcard["mcFarfurie"];
    showCooked(*parts.at(0));
    showCooked(*parts.at(1));
    if (const int drink = vars._arrValueElem.back(); drink > 0) showDrink(postcard, drink);

    // The first value is the frame of the bottom part. 1 or 2 is a bun, which also needs matching
    // sauces and a top; 3 or more is a pan dish, which only changes the plate; 0 means no bottom,
    // and nothing is added.
    const int bun = vars._arrValueElem.front();
    if (bun > kBuns) return plate.showFrame(kPanDishLayout);
    if (bun < 1) return;
    for (int i = 0; i < kSauces; ++i) {
        if (Clip* spread = plate.child("mcS_", i).find("mc")) spread->showFrame(bun);
    }
    Clip& top = plate["mcSus"];
    top.showFrame(bun);
    top.setPosition(vars._arrPozElem.back());
    top.setVisible(true);
}

void finishCoffee(const Clip& postcard, const Parts& parts, const VarClass& vars) {
    // Values beyond the ten parts are the alphas of the decorations on the first cup: 13 values
    // give three, read from index 10. The count cannot be negative, because redrawDish() has
    // already read a value for each part with at(), which throws if one is lacking.
    const int decorations = static_cast<int>(vars._arrValueElem.size() - parts.size());
    for (int i = 0; i < decorations; ++i) {
        postcard["mcPrep1.mcDec"].child("mc_", i).setAlpha(vars._arrValueElem.at(parts.size() + i));
    }
}

void finishPizza(const Clip& postcard, const Parts&, const VarClass&) {
    postcard["mcReteta"].showFrame(lookOf(Doneness::Gatit));
}

void finishLemonade(const Clip& postcard, const Parts&, const VarClass& vars) {
    postcard["mcReteta.mcCeasca.mc"].showFrame(vars._arrFrameElem.back());
}

// Here the drink has a flag and a frame of its own, each last in its array, whereas for food one
// number serves as both.
void finishDonuts(const Clip& postcard, const Parts&, const VarClass& vars) {
    if (vars._arrValueElem.back() > 0) showDrink(postcard, vars._arrFrameElem.back());
}

void finishCakes(const Clip& postcard, const Parts& parts, const VarClass& vars) {
    postcard["mcReteta.mc"].showFrame(vars._arrFrameElem.back());
    // The layers have one frame fewer before their shapes than the base: with `_frameCoca` at 3,
    // each layer shows frame 2. Hidden layers are set as well, which does no harm.
    for (const Clip* layer : parts) (*layer)["mc"].showFrame(vars._frameCoca - 1);  // the base's shape
    stackCreams(postcard["mcReteta"]);
}

void finishSeafood(const Clip&, const Parts& parts, const VarClass&) {
    showCooked(*parts.front());
}

// Rows follow one another in the index. For food, `mcJos` is 0, `mc_0` to `mc_5` are 1 to 6, and
// the three sauces are 7 to 9. Adding, removing or moving a row shifts all indices after it,
// including those that the finish functions use.
Layout layoutOf(Station station) {
    switch (station) {
        case Station::Food:
            return {.parts = {{"mcFarfurie.mcJos"}, {"mcFarfurie.mc_", 6}, {"mcFarfurie.mcS_", 3}},
                    .valuesAreFrames = true,
                    .placed = true,
                    .finish = finishFood};
        case Station::Coffee:
            return {.parts = {{"mcPrep1.mcCeasca"},
                              {"mcPrep1.mcCafea"},
                              {"mcPrep1.mcLapte"},
                              {"mcPrep1.mcCrema"},
                              {"mcPrep1.mcDec"},
                              {"mcPrep2.mcCeasca"},
                              {"mcPrep2.mcCafea"},
                              {"mcPrep2.mcLapte"},
                              {"mcPrep2.mcCrema"},
                              {"mcPrep2.mcDec"}},
                    .finish = finishCoffee};
        case Station::Pizza: return {.parts = {{"mcReteta.mc_", 17}}, .finish = finishPizza};
        case Station::Waffle:
        case Station::Pancake: return {.parts = {{"mcReteta.mc_", 16}}, .base = "mcReteta"};
        case Station::Lemonade:
            return {.parts = {{"mcReteta.mc_", 8}}, .base = "mcReteta.mcCeasca", .finish = finishLemonade};
        case Station::Donuts:
            return {.parts = {{"mcReteta.mc_", 12}}, .base = "mcReteta", .finish = finishDonuts};
        case Station::Cakes:
            return {.parts = {{"mcReteta.mc_", 15}}, .base = "mcReteta", .finish = finishCakes};
        case Station::Seafood: return {.parts = {{"mcReteta.mc_", 13}}, .finish = finishSeafood};
        case Station::Icecream:
            return {.parts = {{"mcReteta.mcCrema_", 3}, {"mcReteta.mc_", 10}},
                    .base = "mcReteta",
                    .placed = true};
    }
    // Reached only by a value outside the cases above. The empty layout has no base, parts or
    // finish, so redrawDish() then changes nothing.
    return {};
}

Parts findParts(const Clip& postcard, const Layout& layout) {
    Parts parts;
    for (const auto [path, count] : layout.parts) {
        // A count of 0 stands for a single clip at the path itself, and the loop below then adds
        // nothing.
        if (count == 0) parts.push_back(&postcard[path]);
        for (int i = 0; i < count; ++i) parts.push_back(&postcard.child(path, i));
    }
    return parts;
}

}  // namespace

void redrawDish(const Clip& postcard, Station station, const VarClass& vars) {
    const Layout layout = layoutOf(station);
    if (!layout.base.empty()) postcard[layout.base].showFrame(vars._frameCoca);

    const Parts parts = findParts(postcard, layout);
    // For food a value of 3 means both visible and on frame 3. Elsewhere the value only says
    // whether the part is visible, and the frame comes from `_arrFrameElem`. A snapshot shorter
    // than the layout makes at() throw; surplus entries are left for the finish function.
    const std::vector<int>& frames = layout.valuesAreFrames ? vars._arrValueElem : vars._arrFrameElem;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        parts[i]->setVisible(vars._arrValueElem.at(i) > 0);
        parts[i]->showFrame(frames.at(i));
        if (layout.placed) parts[i]->setPosition(vars._arrPozElem.at(i));
    }
    if (layout.finish) layout.finish(postcard, parts, vars);
}

}  // namespace zest
