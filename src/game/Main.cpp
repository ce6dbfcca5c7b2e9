/*
 * Starts the game and handles what concerns the whole application. The constructor hooks up the
 * stage's events, then starts loading the title, with a percentage on show, and the more-games
 * module, whose clip stays hidden. The back key and the exit popup work together through `_mcExit`
 * and `_bolExit` in the shared record.
 */
#include "game/Main.h"

#include <cmath>

#include "engine/Runtime.h"
#include "game/moregames/moregamesVornAs.h"
#include "game/reusables/ui/PausableLevel.h"
#include "game/reusables/ui/Texts.h"
#include "game/specialized/title/StartRestaurantGame.h"

namespace zest {

Main::Main(Runtime& runtime, Services services, Settings settings)
    : SharedRecord{{.runtime = runtime,
                    .services = services,
                    .settings = std::move(settings),
                    ._gamePlay = DeviceProfile{runtime.platform().stores},
                    ._appID = runtime.platform().device.applicationId()}},
      Clip(runtime) {
    on(runtime.stage(), kBack, [this] { handleKeys(); });
    on(runtime.stage(), kActivate, [this] { setInFront(true); });
    on(runtime.stage(), kDeactivate, [this] { setInFront(false); });
    setInFront(true);
    loadTitle();
    loadMoreGames();
}

void Main::loadTitle() {
    Clip& percent = add("launcherPercent");
    // Holding `percent` by reference works because the clip is removed only in the loaded handler,
    // which runs after the last progress report.
    const auto showProgress = [&percent](double share) {
        percent["txtProcent"].setText(percentText(std::lround(share * 100)));
    };
    loadModule("title", showProgress, [this, &percent] {
        percent.remove();
        add<StartRestaurantGame>(vars);
    });
}

void Main::loadMoreGames() {
    loadModule("moregames", {}, [this] {
        // It fills its tiles, but no screen of the game leads to it.
        vars._moreGames = add<moregamesVornAs>(vars);
        vars._moreGames->setVisible(false);
        vars._moreGames->setDepth(0);
    });
}

// An open popup is closed first. Otherwise `_bolExit` decides: while it is false the key goes to
// the level, if there is one, and while it is true the exit popup opens.
void Main::handleKeys() {
    if (vars._mcExit) return closeFer();
    if (!vars._bolExit) {
        if (vars.bbLevel) vars.bbLevel->loadPopMenu();
        return;
    }
    vars._bolExit = false;
    Clip& popup = add("popExit");
    vars._mcExit = popup;
    _exitButtons.arm(popup["btYes"], [this] { runtime().quit(); });
    _exitButtons.arm(popup["btCancel"], [this] { closeFer(); });
}

// Needs an open popup, since `_mcExit` is used unchecked.
void Main::closeFer() {
    _exitButtons.disarm();
    vars._mcExit->remove();
    vars._bolExit = true;
    setInFront(true);
}

// In the background the master volume drops to 0, which leaves the separate effects volume as it
// was.
void Main::setInFront(bool inFront) {
    const Platform& platform = runtime().platform();
    platform.audio.setMasterVolume(inFront ? 1 : 0);
    platform.device.setKeepAwake(inFront);
    platform.device.setQuality(inFront ? Quality::High : Quality::Medium);
}

}  // namespace zest
