#pragma once

#include "drive/Driver.h"
#include "game/rules/Doneness.h"
#include "game/rules/ItemCodes.h"

namespace zest {

/// A player's hands inside a station level. Paths start at the level's scene.
class Cook {
public:
    explicit Cook(Driver& driver) : player(driver) {}

    Clip& scene() const;
    Clip& operator[](std::string_view path) const { return scene()[path]; }
    Clip& item(ItemCode code) const { return scene().child("mc_", code - 1); }
    const ItemCodes& order() const { return player.vars()._arrReteta; }
    /// How far the pointer of the cooking bar has come.
    double barX() const { return (*this)["mcBara.mc"].x(); }
    /// How far the patience bar has drained.
    double patienceY() const { return (*this)["mcOrder.mcTimp.mcMask"].y(); }

    void tap(std::string_view path) { player.tap((*this)[path]); }
    void drag(std::string_view from, std::string_view to) { player.drag((*this)[from], (*this)[to]); }
    /// Presses a clip and moves it over another without letting go.
    void hold(const Clip& thing, std::string_view over);

    /// The same, and then opens the menu with the back key, lets go and carries on.
    void pauseInMidCarry(const Clip& thing, std::string_view over);
    /// Buys the item if it is locked, for coins or for a video.
    void unlock(ItemCode code);
    /// Unlocks an item, drags it from the shelf onto `target`, and waits until any pour has ended.
    void put(ItemCode code, std::string_view target);
    void put(const ItemCodes& codes, std::string_view target);
    /// Waits until the cooking bar's pointer has come into that band.
    void cookTo(Doneness doneness);
    /// Fills a drink at its dispenser and carries it to the tray.
    void pourDrink(ItemCode drink);
    /// Presses `btYes` or `btCancel` of an open popup.
    void answer(std::string_view popup, bool yes);

    /// Does only what the tutorial arrow shows, until the dish is served.
    void followArrow();
    /// Does the next thing that it shows.
    void followArrowOnce();
    /// Presses Done unless the dish is served already, and waits for the result popup.
    void serve();

    Driver& player;

private:
    bool served() const { return player.vars()._bolExit; }
    Point whereArrowPoints() const;
};

}  // namespace zest
