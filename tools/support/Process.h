#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

#include "support/ScratchFolder.h"

namespace zest {

/// Another program, with its output and errors kept. It is ended if it outlives this object.
class Process {
public:
    /// The words are as `env` takes them: `NAME=value` for the environment, then the program and its
    /// arguments.
    explicit Process(std::vector<std::string> words);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    bool running();
    void signal(int number) const;
    /// Waits for its end. Gives its exit code, or minus the signal that killed it.
    int finish();
    std::string output() const { return _folder.read("output"); }

private:
    void reap(int options);

    ScratchFolder _folder;
    pid_t _id = 0;
    std::optional<int> _result;
};

}  // namespace zest
