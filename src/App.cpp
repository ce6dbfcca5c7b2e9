#include "App.h"

#include <random>
#include <utility>

#include "engine/Runtime.h"
#include "game/Main.h"
#include "platform/Heap.h"
#include "platform/files/ConfigFile.h"
#include "platform/files/FileStores.h"
#include "platform/http/CurlHttp.h"
#include "platform/local/LocalServers.h"
#include "platform/local/LocalServices.h"
#include "platform/sdl/MainLoop.h"
#include "platform/sdl/PlayerMessages.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlGraphics.h"
#include "platform/sdl/SdlSession.h"
#include "platform/sdl/Window.h"

namespace zest {

void runApp(const AppOptions& options, const std::function<void(Runtime&)>& afterFrame) {
    returnLargeBlocks();
    const Settings settings = options.configFile ? readConfigFile(*options.configFile) : Settings{};
    const SdlSession session;
    // Each file that cannot be saved is named on the stream, but the player hears once in a run, in a box,
    // that progress will not be saved.
    bool toldUnsaved = false;
    const auto tellUnsaved = [&toldUnsaved](const std::string& line) {
        std::exchange(toldUnsaved, true) ? logWarning(line) : tellWarning(line);
    };
    const DataFolderLock lock(options.dataFolder, tellUnsaved);
    const CaughtSignals signals;  // from here on, the game has things to save

    Window window(options.windowed ? Window::Mode::Windowed : Window::Mode::FullScreen);
    const std::unique_ptr<Audio> audio = openSdlAudio();
    SdlGraphics graphics;
    CurlHttp network;
    LocalServers http(options.dataFolder, network);
    FileStores stores(options.dataFolder, tellUnsaved);
    SeededRandom random(std::random_device{}());

    Runtime runtime({window, *audio, graphics, http, stores, random, findPackFolder()});
    window.setIcon(graphics.decodePng(runtime.library().file("icon.png")->bytes).value());
    LocalServices standIns(runtime);
    runtime.gameLayer().add<Main>(runtime, standIns.services(), settings);
    runMainLoop(runtime, window, afterFrame);
}

}  // namespace zest
