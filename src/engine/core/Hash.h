#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

namespace zest {

/// A quick hash that is the same in every run. It finds damage and equal content; it resists no attacker.
inline std::uint64_t hashOf(std::string_view bytes) {
    std::uint64_t hash = bytes.size();
    const auto mix = [&hash](const char* from, std::size_t count) {
        std::uint64_t word = 0;
        std::memcpy(&word, from, count);
        hash = (hash ^ word) * 0x9e3779b97f4a7c15;
        hash ^= hash >> 32;
    };
    for (; bytes.size() >= sizeof hash; bytes.remove_prefix(sizeof hash)) mix(bytes.data(), sizeof hash);
    if (!bytes.empty()) mix(bytes.data(), bytes.size());
    return hash;
}

}  // namespace zest
