#pragma once

#include <string>

namespace zest {

/// SDL with a display, from start to end. It must outlive the window and the sound device.
class SdlSession {
public:
    /// Throws one clear line if there is no display.
    SdlSession();
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;
    ~SdlSession();
};

/// Beside the executable, or in the share folder that it was installed with.
std::string findPackFolder();

}  // namespace zest
