#pragma once

#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string_view>

namespace zest {

/// Fails the test soon if it is still running, rather than let a game that waits for ever, on a pipe or round
/// a loop, hold it to the test runner's limit.
class Deadline {
public:
    explicit Deadline(std::chrono::seconds limit) {
        std::signal(SIGALRM, [](int) {
            constexpr std::string_view kStuck =
                "the game has taken too long, as if stuck on a pipe or in a loop\n";
            [[maybe_unused]] const auto ignored = write(STDERR_FILENO, kStuck.data(), kStuck.size());
            _exit(EXIT_FAILURE);
        });
        alarm(static_cast<unsigned>(limit.count()));
    }
    Deadline(const Deadline&) = delete;
    Deadline& operator=(const Deadline&) = delete;
    ~Deadline() {
        alarm(0);
        std::signal(SIGALRM, SIG_DFL);
    }
};

}  // namespace zest
