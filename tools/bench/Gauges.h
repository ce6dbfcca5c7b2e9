#pragma once

#include <algorithm>
#include <cmath>
#include <ctime>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Time.h"

// What the game and the floor are both measured with.

namespace zest::bench {

/// The findings of one trial, by name.
using Figures = std::map<std::string, double>;

/// On a clock that all processes share.
inline double nowMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

/// The share of one core that all threads of this process use together while `work` runs.
double cpuShareOf(const auto& work) {
    const auto cpuMs = [] { return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC; };
    const double cpuBefore = cpuMs();
    const double before = nowMs();
    work();
    return (cpuMs() - cpuBefore) / (nowMs() - before);
}

inline double statusMb(const std::string& field) {
    std::ifstream status("/proc/self/status");
    double kilobytes = 0;
    for (std::string word; status >> word;) {
        if (word == field && status >> kilobytes) return kilobytes / 1024;
    }
    throw std::runtime_error("the system does not tell " + field);
}

inline double residentMb() {
    return statusMb("VmRSS:");
}

inline double peakResidentMb() {
    return statusMb("VmHWM:");
}

/// The least of the values that `percent` of them do not exceed.
inline double percentile(std::vector<double> values, int percent) {
    if (values.empty()) throw std::runtime_error("nothing was measured");
    std::ranges::sort(values);
    return values[(values.size() * percent + 99) / 100 - 1];
}

}  // namespace zest::bench
