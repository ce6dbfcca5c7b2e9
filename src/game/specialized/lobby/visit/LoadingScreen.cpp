/*
 * Shows one shared clip either as a loading cover or as a ride between the maps. Each showing
 * begins with `hide`, which cancels a ride's timer and clears the frame and the texts, so nothing
 * is left over from the last use.
 */
#include "game/specialized/lobby/visit/LoadingScreen.h"

#include <cmath>

#include "game/reusables/ui/Animations.h"
#include "game/reusables/ui/Texts.h"
#include "game/specialized/lobby/RestaurantGame.h"

namespace zest {
namespace {

enum class Look { Kitchen = 1, RideToSecondMap, RideToFirstMap };

constexpr Duration kRideTime = 3s;
constexpr Duration kDissolveTime = 0.25s;
constexpr double kVeilAlpha = 0.9;  // so that what has loaded shows through from its first frame

}  // namespace

LoadingScreen::LoadingScreen(RestaurantGame& lobby) : LobbyPart(lobby), _screen(lobby["mcLoading"]) {}

void LoadingScreen::show() {
    hide();
    _screen.setVisible(true);
    _screen.raise();
}

void LoadingScreen::showWithTip() {
    show();
    // Set after `show`, which blanks this text.
    _screen["txtText"].setText(drawLoadingTip(random()));
}

void LoadingScreen::showProgress(double share) {
    // `share` runs from 0 to 1: 0.456 becomes 46 percent.
    _screen["txtProcent"].setText(percentText(std::lround(share * 100)));
}

void LoadingScreen::showRideTo(int map) {
    show();
    _screen.showFrame(map == 1 ? Look::RideToFirstMap : Look::RideToSecondMap);
    showAnyFrame(_screen["mcText"], random());
    after(kRideTime, [this] { hide(); });
}

void LoadingScreen::dissolve() {
    hide();
    Clip& veil = lobby().add("loadingVeil");
    veil.setAlpha(kVeilAlpha);
    // The veil owns its own tween, so a later `cancelAll` here cannot stop the fade and leave the
    // veil on the stage.
    veil.tween(veil, {.alpha = 0}, kDissolveTime, {.onEnd = [&veil] { veil.remove(); }});
}

void LoadingScreen::hide() {
    cancelAll();
    _screen.setVisible(false);
    _screen.showFrame(Look::Kitchen);
    _screen["txtProcent"].setText("");
    _screen["txtText"].setText("");
}

}  // namespace zest
