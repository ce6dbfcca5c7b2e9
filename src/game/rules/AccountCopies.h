#pragma once

#include <compare>
#include <optional>

namespace zest {

/// How far a copy of the saved game has come. A higher level is further, and then more experience.
struct Progress {
    int level = 1;
    int xp = 0;

    friend constexpr auto operator<=>(const Progress&, const Progress&) = default;
};

/// An account's two copies. One that has never been played has no progress.
struct Copies {
    std::optional<Progress> device;
    std::optional<Progress> server;
    bool deviceBegunBlind = false;  // it was started from nothing while the server could not be asked
};

enum class Copy { Device, Server };

/// What becomes of them.
struct Settlement {
    Copy winner = Copy::Device;
    bool backUpLoser = false;
};

/// Which copy the account goes on with.
constexpr Settlement settle(const Copies& copies) {
    if (!copies.server) return {.winner = Copy::Device};
    if (!copies.device) return {.winner = Copy::Server};
    if (!copies.deviceBegunBlind) return {.winner = Copy::Device};
    return {.winner = *copies.server > *copies.device ? Copy::Server : Copy::Device, .backUpLoser = true};
}

}  // namespace zest
