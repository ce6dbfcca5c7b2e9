/*
 * Sets up a guest with the chosen save, lets the monkey play on it, and prints how often each
 * screen was seen. If anything throws, it logs the error with the number of actions done and
 * returns 1.
 */
#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>

#include "engine/core/Log.h"
#include "monkey/Monkey.h"
#include "monkey/Starts.h"

int main(int argc, char** argv) {
    using namespace zest;
    std::uint64_t seed = 1;
    Start start = Start::New;
    int actions = 10'000;
    std::string shotFile;

    const std::map<std::string, Start> starts{
        {"new", Start::New}, {"mid", Start::MidGame}, {"all", Start::AllOwned}};
    CLI::App arguments{
        "Plays Zestoria at random, and lists the screens that it saw. The same seed gives the same run."};
    arguments.add_option("--seed", seed, "Seed of all chance");
    arguments.add_option("--start", start, "The save to start from")
        ->transform(CLI::CheckedTransformer(starts));
    arguments.add_option("--actions", actions, "How many things to do");
    arguments.add_option("--shot", shotFile, "Where to write a PNG of the stage if something goes wrong");
    CLI11_PARSE(arguments, argc, argv);

    Guest guest{std::filesystem::read_symlink("/proc/self/exe").parent_path() / "packs"};
    Driver& player = guest.player;
    // The game's dice take the seed as given and the monkey inverts its bits, so the two do not
    // draw from the same seed.
    player.dice = LoadedDice{seed};
    Monkey monkey{player, seed};
    try {
        // Comes before play(), which launches the app, since the save must be written while it is
        // not running.
        prepare(guest, start);
        monkey.play(actions);
        player.quit();
    } catch (const std::exception& error) {
        logLine("after " + std::to_string(monkey.actionsDone()) + " actions: " + error.what());
        // A picture needs a live stage, so none is written if the app has already ended.
        if (!shotFile.empty() && player.running()) player.shot(shotFile);
        return 1;
    }
    for (const auto& [screen, count] : monkey.screensSeen()) std::cout << count << '\t' << screen << '\n';
    return 0;
}
