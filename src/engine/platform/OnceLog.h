#pragma once

#include <mutex>
#include <set>
#include <string>

namespace Engine {

/// Logs each distinct text once, for faults that last and are met again and again: a full disk, a folder that is gone.
/// Safe on any thread.
class OnceLog {
public:
    void Error(const std::string& text);

private:
    std::mutex _mutex;
    std::set<std::string> _logged;
};

}
