#pragma once

#include <memory>

#include "engine/platform/Audio.h"

namespace zest {

/// The sound device through SDL_mixer, or the silent loudspeaker if the machine has none.
std::unique_ptr<Audio> openSdlAudio();

}  // namespace zest
