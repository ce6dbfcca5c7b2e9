#pragma once

#include <string>

#include "drive/Driver.h"

namespace zest {

/// Carries out one line of the `drive` protocol (docs/drive.md) and gives the one line of JSON that answers
/// it.
std::string runCommand(Driver& driver, const std::string& line);

}  // namespace zest
