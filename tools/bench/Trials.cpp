#include "bench/Trials.h"

#include "App.h"
#include "bench/Showing.h"
#include "bench/Sightseeing.h"
#include "drive/Search.h"
#include "platform/sdl/MainLoop.h"

namespace zest::bench {
namespace {

/// The app just as `zestoria` starts it, until a frame is shown on which a finger reaches the title's button.
Figures start() {
    const ScratchFolder folder;
    Figures found;
    runApp({.dataFolder = folder.path()}, [&found](Runtime& runtime) {
        const Clip* button = search(runtime.stage(), "bt_login");
        if (!button || !reachablePoint(runtime.stage(), *button)) return;
        found["readyAtMs"] = nowMs();
        runtime.quit();
    });
    return found;
}

/// The 99th-percentile frame of each busy scene.
Figures frames() {
    Showing showing;
    Tourist& tourist = showing.tourist;
    const auto slowFrame = [&showing](const Action& play) { return percentile(showing.framesOf(play), 99); };
    Figures found;
    for (const Station station : kStations) {
        if (positionOf(station) == 0) {
            tourist.awaitCustomerAt(station);
            found["map" + std::to_string(mapOf(station))] = slowFrame([&] { tourist.dragMapAround(); });
        }
        tourist.enterGuided(station);
        tourist.awaitLevel();
        found[std::string(keyOf(station))] = slowFrame([&] { tourist.cookAndServe(); });
        tourist.leaveResult();
    }
    tourist.winAtSlotMachine();
    found["shower"] = slowFrame([&] { tourist.player.untilGone("banMc"); });
    return found;
}

/// From the press on Enter to the first frame of each station, on its first visit.
Figures loads() {
    Showing showing;
    Tourist& tourist = showing.tourist;
    Figures found;
    for (const Station station : kStations) {
        tourist.openStation(station);
        tourist.player.wait(1s);
        const Point button = tourist.player.reach(tourist.player.clip("mcSelect.btEnter"));
        const double before = nowMs();
        tourist.player.down(button);
        tourist.awaitLevel();
        found[std::string(keyOf(station))] = nowMs() - before;
        tourist.player.up();
        tourist.leaveByMenu();
    }
    return found;
}

/// The real main loop, for a lobby's first half minute: its stations count down to their next customers, and
/// for ten seconds the sign to the other map shines.
Figures idle() {
    Showing showing;
    showing.tourist.player.wait(1s);
    Runtime& runtime = showing.tourist.player.runtime();
    runtime.stage().after(30s, [&runtime] { runtime.quit(); });
    return {{"cpuShare", cpuShareOf([&] { runMainLoop(runtime, showing.window, {}); })}};
}

Figures memory() {
    Showing showing(5);
    seeEverything(showing.tourist);
    return {{"peakMb", peakResidentMb()}};
}

/// A frame is drawn only now and then, or this would take as long as an evening's play. Memory is read once
/// the lobby has been drawn, for until then the screen still holds the last level's pictures.
Figures growth() {
    Showing showing(kStepsPerSecond);
    const auto residentInLobby = [&showing] {
        showing.tourist.player.wait(2s);
        return residentMb();
    };
    showing.tourist.meetCustomers(20);
    const double early = residentInLobby();
    showing.tourist.meetCustomers(480);
    return {{"after20Mb", early}, {"after500Mb", residentInLobby()}};
}

/// Cooking, loading and saving without a pause: waiting would only flatter the figure.
Figures headless() {
    Tourist tourist;
    tourist.arrive();
    const Scheduler& clock = tourist.player.runtime().scheduler();
    const Duration gameBefore = clock.now();
    const double before = nowMs();
    for (int round = 0; round < 5; ++round) {
        for (const Station station : kStations) tourist.serve(station);
    }
    return {{"gameMs", (clock.now() - gameBefore) / 1ms}, {"realMs", nowMs() - before}};
}

}  // namespace

const std::map<std::string, Figures (*)()>& trials() {
    static const std::map<std::string, Figures (*)()> kTrials{
        {"start", start},   {"frames", frames}, {"loads", loads},      {"idle", idle},
        {"memory", memory}, {"growth", growth}, {"headless", headless}};
    return kTrials;
}

}  // namespace zest::bench
