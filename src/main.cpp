#include <CLI/CLI.hpp>
#include <random>

#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "game/Main.h"
#include "platform/files/ConfigFile.h"
#include "platform/files/DataFolder.h"
#include "platform/files/FileStores.h"
#include "platform/http/CurlHttp.h"
#include "platform/local/LocalServers.h"
#include "platform/local/LocalServices.h"
#include "platform/sdl/MainLoop.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlGraphics.h"
#include "platform/sdl/SdlSession.h"
#include "platform/sdl/Window.h"

namespace zest {
namespace {

struct Options {
    bool windowed = false;
    std::string dataFolder = defaultDataFolder();
    std::optional<std::string> configFile;
};

/// Nothing if the command line only asked for the help or the version, which is then printed.
std::optional<Options> readOptions(int argc, char** argv) {
    Options options;
    CLI::App line("Zestoria, a cooking and restaurant game.", "zestoria");
    line.add_flag("--windowed", options.windowed, "Play in a window instead of full screen");
    line.add_option("--data-dir", options.dataFolder, "Where the saved games are kept")
        ->type_name("DIR")
        ->capture_default_str();
    line.add_option("--config", options.configFile, "A JSON file of server addresses and service keys")
        ->type_name("FILE");
    line.set_version_flag("--version", "Zestoria " ZESTORIA_VERSION);
    try {
        line.parse(argc, argv);
    } catch (const CLI::Success& request) {
        line.exit(request);
        return std::nullopt;
    }
    if (options.dataFolder.empty()) throw std::runtime_error("--data-dir needs a folder");
    return options;
}

void play(const Options& options) {
    const Settings settings = options.configFile ? readConfigFile(*options.configFile) : Settings{};
    const SdlSession session;
    const DataFolderLock lock(options.dataFolder);

    Window window(options.windowed ? Window::Mode::Windowed : Window::Mode::FullScreen);
    const std::unique_ptr<Audio> audio = openSdlAudio();
    SdlGraphics graphics;
    CurlHttp network;
    LocalServers http(options.dataFolder, network);
    FileStores stores(options.dataFolder);
    SeededRandom random(std::random_device{}());

    Runtime runtime({window, *audio, graphics, http, stores, random, findPackFolder()});
    window.setIcon(graphics.decodePng(runtime.library().file("icon.png")->bytes).value());
    LocalServices standIns(runtime);
    runtime.gameLayer().add<Main>(runtime, standIns.services(), settings);
    runMainLoop(runtime, window);
}

}  // namespace
}  // namespace zest

int main(int argc, char** argv) try {
    if (const auto options = zest::readOptions(argc, argv)) zest::play(*options);
    return 0;
} catch (const std::exception& error) {
    zest::logLine(error.what());
    return 1;
}
