#pragma once

#include <cstdio>
#include <string>

namespace zest {

/// One line on the standard error stream.
inline void logLine(const std::string& line) {
    std::fprintf(stderr, "zestoria: %s\n", line.c_str());
}

inline void logWarning(const std::string& line) {
    logLine("warning: " + line);
}

}  // namespace zest
