#pragma once

#include <mutex>
#include <set>
#include <string>

#include "engine/core/Log.h"

namespace Engine {

/// Logs each distinct text once, for faults that last and are met again and again: a full disk, a folder that is gone.
/// Safe on any thread.
class OnceLog {
public:
    void Error(const std::string& text) { Write(Log::Level::Error, text); }
    void Warning(const std::string& text) { Write(Log::Level::Warning, text); }

private:
    void Write(Log::Level level, const std::string& text);

    std::mutex _mutex;
    std::set<std::string> _logged;
};

}
