/*
 * Reads clocks and peak memory, and runs work in a forked child. The child's answer travels
 * through a temporary file that both processes hold open: the child writes, and the parent waits
 * for its end before it reads.
 */
#include "figures/Measure.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <memory>

#include "engine/core/Log.h"

namespace Pelmo::Bench {
namespace {

double Milliseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

}

double WallTime() {
    return Milliseconds(CLOCK_MONOTONIC);
}

double ThreadTime() {
    return Milliseconds(CLOCK_THREAD_CPUTIME_ID);
}

double ProcessTime() {
    return Milliseconds(CLOCK_PROCESS_CPUTIME_ID);
}

double PeakMemory() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux reports kilobytes, so 51200 becomes 50.
    return double(usage.ru_maxrss) / 1024.0;
}

std::vector<std::byte> RunApart(const std::function<std::vector<std::byte>()>& work) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> answer(std::tmpfile(), std::fclose);
    // Text still in the buffer would be copied into the child and could be printed twice.
    std::fflush(stdout);
    const pid_t copy = answer ? fork() : -1;
    if (copy == 0) {
        try {
            const std::vector<std::byte> bytes = work();
            std::fwrite(bytes.data(), 1, bytes.size(), answer.get());
            // Leaves without the parent's destructors and exit handlers, and with status 0 only if
            // the flush succeeded.
            _exit(std::fflush(answer.get()));
        } catch (const std::exception& failure) {
            Engine::Log::Error("{}", failure.what());
            _exit(EXIT_FAILURE);
        }
    }
    int status = -1;
    if (copy < 0 || waitpid(copy, &status, 0) != copy || status != 0) throw Engine::Error("a measurement has failed");

    // Both processes share the file's offset, so it stands where the child stopped writing: after
    // 480 bytes this gives 480.
    std::vector<std::byte> bytes(static_cast<std::size_t>(std::ftell(answer.get())));
    std::rewind(answer.get());
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), answer.get()));
    return bytes;
}

}
