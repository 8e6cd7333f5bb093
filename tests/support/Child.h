#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace Pelmo::Tests {

/// A program that runs beside the test until it is stopped, or until the test ends however it ends, its output in a
/// file. It inherits the environment of the moment.
class Child {
public:
    Child(std::vector<std::string> words, const std::filesystem::path& log);
    ~Child() { Stop(); }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    void Stop();
    bool HasEnded();
    void Signal(int signal) const;
    std::string output() const;

private:
    std::filesystem::path _log;
    pid_t _pid = 0;
};

/// Waits ten seconds at most, for what another process does.
bool Eventually(const std::function<bool()>& condition);

}
