/*
 * Runs a program through `env` in a forked child and collects its output in a scratch file.
 * running() and finish() both go through reap(), which stores the result once for later calls.
 */
#include "support/Process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

namespace zest {

Process::Process(std::vector<std::string> words) {
    words.insert(words.begin(), "env");
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    const std::string output = _folder / "output";

    _id = fork();
    if (_id < 0) throw std::runtime_error("cannot start a process");
    if (_id > 0) return;
    prctl(PR_SET_PDEATHSIG, SIGKILL);  // a test that is killed leaves nothing behind
    dup2(open(output.c_str(), O_WRONLY | O_CREAT, 0600), STDOUT_FILENO);
    dup2(STDOUT_FILENO, STDERR_FILENO);
    execvp(arguments[0], arguments.data());
    // Reached only if execvp fails; it skips the exit handlers copied from the parent.
    _exit(EXIT_FAILURE);
}

Process::~Process() {
    if (running()) signal(SIGTERM);
    // Waits, so the child has ended before its output folder is removed.
    finish();
}

bool Process::running() {
    reap(WNOHANG);
    return !_result;
}

void Process::signal(int number) const {
    if (!_result) kill(_id, number);
}

int Process::finish() {
    reap(0);
    return _result.value_or(EXIT_FAILURE);
}

void Process::reap(int options) {
    int status = 0;
    if (_result || waitpid(_id, &status, options) != _id) return;
    // Exit code 3 gives 3, while death by SIGKILL gives -9.
    _result = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

}  // namespace zest
