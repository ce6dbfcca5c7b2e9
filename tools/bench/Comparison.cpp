#include "bench/Comparison.h"

#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>
#include <ranges>
#include <thread>

#include "bench/Gauges.h"
#include "support/Process.h"

namespace zest::bench {
namespace {

using Words = std::vector<std::string>;

/// A screen of 1920 by 1080 without a graphics card, on which all later processes open their windows.
class OwnDisplay {
public:
    OwnDisplay() {
        while (!_server.output().ends_with('\n') && _server.running()) std::this_thread::sleep_for(10ms);
        if (!_server.running()) throw std::runtime_error("there is no display, and Xvfb does not start");
        setenv("DISPLAY", (":" + std::to_string(std::stoi(_server.output()))).c_str(), 1);
    }

private:
    Process _server{{"sh", "-c", "exec Xvfb -displayfd 1 -noreset -screen 0 1920x1080x24 2>/dev/null"}};
};

std::filesystem::path self() {
    return std::filesystem::read_symlink("/proc/self/exe");
}

Words floorCommand(const std::string& trial) {
    return {self().replace_filename("bench-floor"), trial};
}

Words gameCommand(const std::string& trial) {
    return {self(), "--trial", trial};
}

/// The figures are the last thing that a trial prints.
Figures run(Words command) {
    command.insert(command.begin(),
                   "SDL_RENDER_VSYNC=0");  // or every frame would take as long as the screen's
    Process trial(command);
    if (trial.finish() != 0)
        throw std::runtime_error("the trial " + command.back() + " failed:\n" + trial.output());
    const std::string output = trial.output();
    return nlohmann::json::parse(output.substr(output.rfind('{')));
}

double rounded(double figure) {
    return std::round(figure * 1000) / 1000;
}

Figures shown(const std::string& title, const Figures& figures) {
    std::cerr << title << ':';
    for (const auto& [name, figure] : figures) std::cerr << ' ' << name << '=' << rounded(figure);
    std::cerr << '\n';
    return figures;
}

Figures measure(const std::string& trial) {
    return shown(trial, run(gameCommand(trial)));
}

/// The floor's figures, the means of a run just before `trial` and one just after, and the trial's own.
struct BesideFloor {
    Figures floor;
    Figures game;
};

BesideFloor besideFloor(const std::string& trial) {
    BesideFloor found{.floor = run(floorCommand("draw")), .game = measure(trial)};
    for (const auto& [name, figure] : run(floorCommand("draw")))
        found.floor[name] = (found.floor[name] + figure) / 2;
    shown("floor", found.floor);
    return found;
}

/// The median, over several rounds of `trial` beside the floor, of the ratio that `of` takes from a round.
/// The speed of a machine without a graphics card wanders over minutes, so one floor measured well before the
/// trial would compare the two at different speeds.
double medianRatio(const std::string& trial, double (*of)(const BesideFloor&)) {
    constexpr int kRounds = 3;
    std::vector<double> ratios;
    for (int round = 0; round < kRounds; ++round) ratios.push_back(of(besideFloor(trial)));
    return percentile(ratios, 50);
}

/// The medians of several launches, taken in turn so that both meet the same machine.
Figures measureStarts() {
    constexpr int kLaunches = 9;
    const auto startMs = [](const Words& command) {
        const double launch = nowMs();
        return run(command).at("readyAtMs") - launch;
    };
    std::vector<double> floor;
    std::vector<double> game;
    for (int i = 0; i < kLaunches; ++i) {
        floor.push_back(startMs(floorCommand("start")));
        game.push_back(startMs(gameCommand("start")));
    }
    return shown("start", {{"floorMs", percentile(floor, 50)}, {"gameMs", percentile(game, 50)}});
}

double worst(const Figures& figures) {
    return std::ranges::max(figures | std::views::values);
}

}  // namespace

nlohmann::ordered_json compareWithFloor() {
    std::optional<OwnDisplay> display;
    if (!getenv("DISPLAY") && !getenv("WAYLAND_DISPLAY")) display.emplace();

    const Figures starts = measureStarts();
    nlohmann::ordered_json report;
    report["startRatio"] = rounded(starts.at("gameMs") / starts.at("floorMs"));
    report["frameRatio"] = rounded(medianRatio("frames", [](const BesideFloor& round) {
        return worst(round.game) / round.floor.at("slowFrameMs");
    }));
    report["levelLoadFrames"] = rounded(medianRatio("loads", [](const BesideFloor& round) {
        return worst(round.game) / round.floor.at("medianFrameMs");
    }));
    report["idleCpuRatio"] = rounded(medianRatio("idle", [](const BesideFloor& round) {
        return round.game.at("cpuShare") / round.floor.at("cpuShare");
    }));
    const BesideFloor memory = besideFloor("memory");
    report["extraMemoryMb"] = rounded(memory.game.at("peakMb") - memory.floor.at("peakMb"));
    const Figures growth = measure("growth");
    report["growthMb"] = rounded(growth.at("after500Mb") - growth.at("after20Mb"));
    const Figures headless = measure("headless");
    report["headlessSpeed"] = std::lround(headless.at("gameMs") / headless.at("realMs"));
    return report;
}

}  // namespace zest::bench
