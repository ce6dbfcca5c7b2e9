#pragma once

#include <string>

#include "engine/platform/Settings.h"

namespace zest {

/// The default settings as changed by a config file. Throws one clear line unless that is one JSON object of
/// known settings, each a text.
Settings readConfigFile(const std::string& path);

}  // namespace zest
