/*
 * Plays one pull of the slot machine at a time. A full pull draws the result and spends the ticket
 * at once, and the rolling reel only shows what is already decided. _unpaid holds that result from
 * the pull until settle pays it, and also tells leverAtRest whether the lever was pulled through
 * or let go early. Collecting the prize arms the controls again.
 */
#include "game/reusables/minigames/spinGameClass.h"

#include "engine/display/ScrollPane.h"
#include "game/reusables/animWinClass.h"
#include "game/reusables/ui/Sounds.h"

namespace zest {
namespace {

constexpr std::string_view kLever = "maneta";
constexpr std::string_view kPointer = "sageata";

}  // namespace

spinGameClass::spinGameClass(VarClass& vars) : TicketGame(vars, "spinMc", vars.saved().spin, "Spins: ") {}

void spinGameClass::start() {
    trackScreenView("Spin game");
    ScrollPane::of(screen()["mcScrollPrize"]).setSource("prizeList");
    const Action onPulled = [this] { spendTicket(); };
    _lever.emplace(this, screen()[kLever], onPulled, [this] { leverAtRest(); });
    _reel.emplace(this, screen()["mcPrize.mc"], screen()[kPointer], [this] { reelStopped(); });
    arm();
}

void spinGameClass::settle() {
    if (!_unpaid) return;
    // The exchange empties _unpaid before anything is paid, so a second call finds nothing owed
    // and pays nothing.
    const SlotPrize& prize = kSlotPrizes.at(std::exchange(_unpaid, {})->cell);
    if (prize.kind == PrizeKind::Coins) {
        addCoins(vars(), prize.amount);
    } else {
        saved().scratch.add(prize.amount);
    }
    saveToMirror(vars());
}

void spinGameClass::armPlay() {
    screen()["mcLeverHint"].setVisible(hasTicket());
    if (!hasTicket()) return;
    // While the lever is held the rest stays armed, and looks it: only a whole pull keeps the machine busy.
    controls().on(screen()[kLever], kPress, [this] {
        controls().off(screen()[kLever], kPress);
        screen()["mcLeverHint"].setVisible(false);
        _lever->grab();
    });
}

void spinGameClass::spendTicket() {
    // Disarming comes first, so the controls are off from here until collect arms them again.
    disarm();
    _unpaid = drawReelRoll(random());
    addTickets(-1);
}

void spinGameClass::leverAtRest() {
    // Without a result the lever was let go before the bottom: no ticket is gone, and the lever
    // only needs arming again.
    if (!_unpaid) return arm();
    showLights(Lights::Rolling);
    _reel->roll(*_unpaid);
}

void spinGameClass::reelStopped() {
    showLights(Lights::Won);
    if (kSlotPrizes.at(_unpaid->cell).kind == PrizeKind::Coins) _shower = add<animWinClass>(vars());
    after(1s, [this] { showPrize(); });
}

void spinGameClass::showPrize() {
    // This refers to the prize table and not to _unpaid, so it can still be read after settle has
    // emptied that.
    const SlotPrize& prize = kSlotPrizes.at(_unpaid->cell);
    playEffect(*this, sound::kFanfare);
    settle();

    Clip& popup = openWinPopup(prize.kind, prize.amount);
    // The popup has just opened, so the shower has to be raised to stay in front of it. A scratch
    // card prize adds no shower.
    if (_shower) _shower->raise();
    on(popup["btX"], kClick, [this, &popup] { collect(popup); });
}

void spinGameClass::collect(Clip& popup) {
    playEffect(*this, sound::kButton);
    if (_shower) _shower->remove();
    popup.remove();
    _reel->rewind();
    showLights(Lights::Waiting);
    arm();
}

void spinGameClass::showLights(Lights lights) {
    screen()["mcLights"].showFrame(lights);
}

}  // namespace zest
