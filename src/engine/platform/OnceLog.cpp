/*
 * Remembers each text, whatever its level, and logs its first arrival.
 */
#include "engine/platform/OnceLog.h"

namespace Engine {

void OnceLog::Write(Log::Level level, const std::string& text) {
    const std::lock_guard lock(_mutex);
    if (_logged.insert(text).second) Log::Write(level, text);
}

}
