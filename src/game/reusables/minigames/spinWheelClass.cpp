/*
 * Offers a spin, turns the wheel to a sector drawn beforehand and then lets the same button claim
 * the prize. _prizeOrder maps each sector to a prize, and the saved streak day sets how much it is
 * worth, so the labels and the payment both go through prizeOf. The turn itself decides nothing:
 * its updates only flick the pointer, and its end offers the claim.
 */
#include "game/reusables/minigames/spinWheelClass.h"

#include <cmath>

#include "game/reusables/suffleArrayClass.h"
#include "game/reusables/ui/Animations.h"
#include "game/reusables/ui/Sounds.h"

namespace zest {
namespace {

constexpr std::string_view kWheelClip = "mcRoata";  // roata: the wheel
constexpr std::string_view kSpinButton = "btSpin";
constexpr double kSectorAngle = 360.0 / kWheelSectors;

enum class ButtonLook { FreeSpin = 1, Claim, VideoSpin, Countdown };
enum class Bulbs { Running = 1, Out };
enum class DayLook { Ahead = 1, Reached };

// Claim is missing here because it belongs to no offer: offerClaim shows it after a spin.
ButtonLook lookFor(PrizePeriod::Offer offer) {
    if (offer == PrizePeriod::Offer::Free) return ButtonLook::FreeSpin;
    return offer == PrizePeriod::Offer::Video ? ButtonLook::VideoSpin : ButtonLook::Countdown;
}

}  // namespace

spinWheelClass::spinWheelClass(VarClass& vars)
    : DailyGame(vars, "spinWheelGame", PrizePeriod::ofWheel(vars.saved()), {kSpinButton}) {}

void spinWheelClass::start() {
    trackScreenView("Spin wheel game");
    // Must be filled before the wheel is shown, since showSectors and prizeOf look up sectors in
    // it with at(), which throws on an empty list.
    _prizeOrder = shuffledRun(0, kWheelSectors, random());
    DailyGame::start();
}

void spinWheelClass::renew(int periodsAway) {
    // The new streak day is stored before the base class does its part, so prizes worked out from
    // then on use it.
    saved().daySpin.set(nextStreakDay(saved().daySpin.get(), periodsAway));
    DailyGame::renew(periodsAway);
}

void spinWheelClass::show(Offer offer) {
    showSectors();
    showStreak();
    screen()[kWheelClip]["mcAnim"].showFrame(offer == Offer::Wait ? Bulbs::Out : Bulbs::Running);
    screen()[kSpinButton].showFrame(lookFor(offer));
}

void spinWheelClass::choose(int) {
    dimControls();
    _spinSound = playSound(sound::kWheel);
    const WheelSpin spin = drawWheelSpin(random());
    // With six sectors of 60 degrees, 3 turns and sector 2 give 1080 + 120 = 1200 degrees in 3
    // seconds.
    tween(screen()[kWheelClip], {.rotation = 360 * spin.turns + kSectorAngle * spin.sector}, spin.turns * 1s,
          {.onUpdate = [this] { flickPointer(); }, .onEnd = [this, spin] { offerClaim(spin.sector); }});
}

DailyPrize spinWheelClass::prizeOf(int sector) const {
    return wheelPrize(_prizeOrder.at(sector), saved().daySpin.get());
}

void spinWheelClass::showSectors() {
    for (int i = 0; i < kWheelSectors; ++i) {
        Clip& sector = screen()[kWheelClip].child("mc_", i);
        sector.showFrame(_prizeOrder.at(i) + 1);
        sector["txtAmount"].setText(prizeOf(i).amount);
    }
}

void spinWheelClass::showStreak() {
    const int today = saved().daySpin.get();
    for (int day = 0; day < kStreakDays; ++day) {
        Clip& marker = screen().child("mcDay_", day + 1);
        // Days count from 0 but markers from 1: if today is 2, mcDay_1 to mcDay_3 are reached, and
        // only mcDay_3 can show its icon.
        marker.showFrame(day <= today ? DayLook::Reached : DayLook::Ahead);
        marker["mcIcon"].setAlpha(day == today && saved().wheel.get() ? 1 : 0);
    }
}

void spinWheelClass::flickPointer() {
    // The added 360 keeps the sum from going negative for angles down to -360. With six sectors,
    // -120 gives 240 / 60 = 4. Rounding puts the change halfway between two sectors: 29 degrees
    // still counts as sector 0, and 31 as sector 1.
    const double sectorsTurned = (screen()[kWheelClip].rotation() + 360) / kSectorAngle;
    const int sector = static_cast<int>(std::lround(sectorsTurned)) % kWheelSectors;
    // The exchange stores the new sector and returns the old one, so the pointer moves once per
    // change and not at every update.
    if (std::exchange(_passingSector, sector) != sector) trigger(screen()["mcPointer"]);
}

void spinWheelClass::offerClaim(int sector) {
    _spinSound.cancel();
    Clip& button = screen()[kSpinButton];
    button.showFrame(ButtonLook::Claim);
    buttons().arm(button, [this, sector] { pay(prizeOf(sector)); });
}

}  // namespace zest
