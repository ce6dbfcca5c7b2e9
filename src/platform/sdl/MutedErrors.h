#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace zest {

/// Silences the standard error stream while it lives. System libraries complain there at length about each
/// driver that they try in vain.
class MutedErrors {
public:
    MutedErrors() {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    MutedErrors(const MutedErrors&) = delete;
    MutedErrors& operator=(const MutedErrors&) = delete;

    ~MutedErrors() {
        dup2(_original, STDERR_FILENO);
        close(_original);
    }

private:
    int _original = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

}  // namespace zest
