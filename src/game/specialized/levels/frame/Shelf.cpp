/*
 * Shows the state of each item on its clip: taking input means not used up, and being visible
 * means not away. Ownership is not kept here but looked up in the saved game each time, so
 * `seteazaElemente` has to run again after an unlock for the padlocks to follow.
 */
#include "game/specialized/levels/frame/Shelf.h"

#include "game/rules/LevelSettings.h"

namespace zest {
namespace {

constexpr double kLockedAlpha = 0.7;

enum class PadlockFrame { Coins = 1, VideoItemForCoins, Video };

// A video item while no video is loaded gets `VideoItemForCoins`, in line with the coin offer that
// `Overlays::clickItem` then makes.
PadlockFrame padlockFor(PriceMarker price, bool videoLoaded) {
    if (!price.video()) return PadlockFrame::Coins;
    return videoLoaded ? PadlockFrame::Video : PadlockFrame::VideoItemForCoins;
}

}  // namespace

Shelf::Shelf(VarClass& vars, Station station, const Clip& scene)
    : _vars(vars), _station(station), _arrElem(scene.numbered("mc_")) {
    for (const ItemCode code : all().codes()) (*this)[code].showFrame(code);
}

bool Shelf::owned(ItemCode code) const {
    // The range is tested first, so no price is looked up beyond the list: with 10 priced items,
    // code 11 is owned at once.
    return code > itemCount(_station) || _vars.saved().itemPrice(_station, code).owned();
}

std::vector<bool> Shelf::ownership() const {
    std::vector<bool> flags;
    for (const ItemCode code : all().codes()) flags.push_back(owned(code));
    return flags;
}

void Shelf::seteazaElemente() const {
    for (const ItemCode code : all().codes()) {
        Clip& padlock = (*this)[code]["mcLacat"];
        padlock.setVisible(!owned(code));
        if (!owned(code)) {
            padlock.showFrame(padlockFor(_vars.saved().itemPrice(_station, code), _vars._videoBol));
        }
        shade(code);
    }
}

void Shelf::setUsed(ItemCode code, bool used) const {
    (*this)[code].setTakesInput(!used);
    // Comes after the input flag, which `shade` reads to tell a used item from a free one.
    shade(code);
}

void Shelf::setUsed(ItemGroup group, bool used) const {
    for (const ItemCode code : group.codes()) setUsed(code, used);
}

void Shelf::setAway(ItemGroup group, bool away) const {
    for (const ItemCode code : group.codes()) setAway(code, away);
}

// Being locked outweighs being used: a locked item gets 0.7 either way, and only an owned one gets
// 1 or the station's `usedAlpha`.
void Shelf::shade(ItemCode code) const {
    Clip& item = (*this)[code];
    const double ownedAlpha = item.takesInput() ? 1 : levelSettings(_station).usedAlpha;
    item.setAlpha(owned(code) ? ownedAlpha : kLockedAlpha);
}

}  // namespace zest
