#pragma once

#include <sys/resource.h>

#include <csignal>

namespace zest {

/// While it lives, no file of this process can grow past a size.
class FullDisk {
public:
    /// The system either kills the process that tries (`SIG_DFL`) or fails its write (`SIG_IGN`).
    FullDisk(rlim_t room, void (*onOverflow)(int)) : _handler(std::signal(SIGXFSZ, onOverflow)) {
        getrlimit(RLIMIT_FSIZE, &_before);
        const rlimit limit{room, _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &_before);
        std::signal(SIGXFSZ, _handler);
    }

private:
    void (*_handler)(int);
    rlimit _before{};
};

}  // namespace zest
