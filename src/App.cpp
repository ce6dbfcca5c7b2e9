#include "App.h"

#include <random>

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
    const DataFolderLock lock(options.dataFolder, tellWarning);
    const CaughtSignals signals;  // from here on, the game has things to save

    Window window(options.windowed ? Window::Mode::Windowed : Window::Mode::FullScreen);
    const std::unique_ptr<Audio> audio = openSdlAudio();
    SdlGraphics graphics;
    CurlHttp network;
    LocalServers http(options.dataFolder, network);
    // Where the player has been told that nothing can be saved, a box for each store would only repeat it.
    FileStores stores(options.dataFolder, lock.unwritable() ? logWarning : tellWarning);
    SeededRandom random(std::random_device{}());

    Runtime runtime({window, *audio, graphics, http, stores, random, findPackFolder()});
    window.setIcon(graphics.decodePng(runtime.library().file("icon.png")->bytes).value());
    LocalServices standIns(runtime);
    runtime.gameLayer().add<Main>(runtime, standIns.services(), settings);
    runMainLoop(runtime, window, afterFrame);
}

}  // namespace zest
