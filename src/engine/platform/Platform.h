#pragma once

#include <string>

#include "engine/core/Random.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Device.h"
#include "engine/platform/Graphics.h"
#include "engine/platform/Http.h"
#include "engine/platform/Stores.h"

namespace zest {

/// All that the engine needs of the world. It must outlive the `Runtime`.
struct Platform {
    Device& device;
    Audio& audio;
    Graphics& graphics;
    Http& http;
    Stores& stores;
    Random& random;
    std::string packFolder;
};

}  // namespace zest
