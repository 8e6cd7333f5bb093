/*
 * Runs a program with files as its three standard streams, waits for it to end and reads its
 * output back. Each call has a `ScratchFolder` of its own, so calls on several threads do not
 * meet, and the files go on return and on an exception alike.
 */
#include "bake/Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include <fmt/format.h>

#include "engine/data/Files.h"

namespace Bake {

std::string RunProgram(const std::vector<std::string>& arguments, std::string_view input) {
    // Files in place of pipes: the program can seek in them, and nobody blocks on a full one.
    const ScratchFolder scratch;
    const auto inputPath = scratch / "in";
    const auto outputPath = scratch / "out";
    const auto errorPath = scratch / "error";
    Engine::WriteFile(inputPath, input);

    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    // These opens happen in the child; the baker's own streams stay as they are.
    posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, inputPath.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, outputPath.c_str(), O_WRONLY | O_CREAT, S_IRWXU);
    posix_spawn_file_actions_addopen(&streams, STDERR_FILENO, errorPath.c_str(), O_WRONLY | O_CREAT, S_IRWXU);

    // The call wants writable, null-terminated words. `argv` points into this copy, which must not
    // change before the spawn.
    std::vector<std::string> words = arguments;
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    pid_t child = 0;
    const std::string& program = arguments.at(0);
    // Returns the error number instead of setting `errno`.
    const int failure = posix_spawnp(&child, program.c_str(), &streams, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    if (failure != 0) throw std::system_error(failure, std::generic_category(), "Cannot run " + program);

    int status = 0;
    // A signal may interrupt the wait while the child still runs, so EINTR means wait again.
    while (waitpid(child, &status, 0) < 0)
        if (errno != EINTR) throw std::system_error(errno, std::generic_category(), "Lost track of " + program);
    // A program killed by a signal has no exit status and counts as failed too.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        const std::string complaint = Engine::ReadFile(errorPath);
        throw std::runtime_error(
            fmt::format("{} failed: {}", program, complaint.empty() ? Engine::ReadFile(outputPath) : complaint));
    }
    return Engine::ReadFile(outputPath);
}

ScratchFolder::ScratchFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "pelmo-XXXXXX";
    // `mkdtemp` replaces the Xs in place, so `pattern` then holds the real path.
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "Cannot create " + pattern);
    _path = pattern;
}

ScratchFolder::~ScratchFolder() {
    // A destructor must not throw, so a folder that cannot be removed is left behind.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}
