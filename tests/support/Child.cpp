/*
 * Starts a program with its output in a log, and reaps it once it is stopped or found to have
 * ended. `_pid` carries the state: nonzero is a child not yet reaped, zero means that there is
 * nothing to signal or wait for. Eventually polls for what such a process brings about.
 */
#include "support/Child.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <stdexcept>
#include <thread>

#include "engine/data/Files.h"

namespace Pelmo::Tests {

using namespace std::chrono_literals;

Child::Child(std::vector<std::string> words, const std::filesystem::path& log) : _log(log) {
    // A sanitizer that finds a fault ends the test with no destructors run, and a server would be left behind.
    words.insert(words.begin(), {"setpriv", "--pdeathsig", "TERM"});
    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT, S_IRWXU);
    // Sharing one open file, and so one offset, keeps the two streams from writing over each
    // other.
    posix_spawn_file_actions_adddup2(&streams, STDOUT_FILENO, STDERR_FILENO);
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    // This starts setpriv, which then runs the program: if the program itself is missing, the
    // spawn still succeeds and the child ends early.
    const int failure = posix_spawnp(&_pid, argv[0], &streams, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    if (failure != 0) throw std::runtime_error(fmt::format("cannot run {}: {}", words[0], strerror(failure)));
}

void Child::Stop() {
    if (_pid == 0) return;
    kill(_pid, SIGTERM);
    while (waitpid(_pid, nullptr, 0) < 0 && errno == EINTR) {
    }
    _pid = 0;
}

bool Child::HasEnded() {
    // A reaped pid may be given to another process, so it is cleared before Stop or Signal could
    // use it.
    if (_pid != 0 && waitpid(_pid, nullptr, WNOHANG) == _pid) _pid = 0;
    return _pid == 0;
}

void Child::Signal(int signal) const {
    if (_pid != 0) kill(_pid, signal);
}

std::string Child::output() const {
    return Engine::ReadFile(_log);
}

bool Eventually(const std::function<bool()>& condition) {
    using Clock = std::chrono::steady_clock;
    for (const Clock::time_point end = Clock::now() + 10s; Clock::now() < end; std::this_thread::sleep_for(10ms))
        if (condition()) return true;
    return false;
}

}
