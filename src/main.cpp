/*
 * Turns the command line into options and runs the game with them. An exception on the way becomes
 * a message to the player and exit code 1, while asking for the help or the version ends with 0.
 */
#include <CLI/CLI.hpp>

#include "App.h"
#include "platform/sdl/PlayerMessages.h"

namespace zest {
namespace {

/// Nothing if the command line only asked for the help or the version, which is then printed.
std::optional<AppOptions> readOptions(int argc, char** argv) {
    AppOptions options;
    CLI::App line("Zestoria, a cooking and restaurant game.", "zestoria");
    line.add_flag("--windowed", options.windowed, "Play in a window instead of full screen");
    // The help shows the value that `dataFolder` holds at this point as the default.
    line.add_option("--data-dir", options.dataFolder, "Where the saved games are kept")
        ->type_name("DIR")
        ->capture_default_str();
    line.add_option("--config", options.configFile, "A JSON file of server addresses and service keys")
        ->type_name("FILE");
    line.set_version_flag("--version", "Zestoria " ZESTORIA_VERSION);
    try {
        line.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // CLI11 throws these requests as `Success`, and `exit` prints their text; real parse
        // errors pass on to `main`.
        line.exit(request);
        return std::nullopt;
    }
    if (options.dataFolder.empty()) throw std::runtime_error("--data-dir needs a folder");
    return options;
}

}  // namespace
}  // namespace zest

int main(int argc, char** argv) try {
    if (const auto options = zest::readOptions(argc, argv)) zest::runApp(*options);
    return 0;
} catch (const std::exception& error) {
    zest::tellFault(error.what());
    return 1;
}
