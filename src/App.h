#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/files/DataFolder.h"

namespace zest {

class Runtime;

struct AppOptions {
    bool windowed = false;
    std::string dataFolder = defaultDataFolder();
    std::optional<std::string> configFile;
};

/// Puts the game and the real platform together, and runs them until the app ends. Throws one clear line if
/// it cannot start or has failed. `afterFrame` is for watching it from outside.
void runApp(const AppOptions& options, const std::function<void(Runtime&)>& afterFrame = {});

}  // namespace zest
