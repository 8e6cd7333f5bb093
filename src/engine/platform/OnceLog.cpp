#include "engine/platform/OnceLog.h"

#include "engine/core/Log.h"

namespace Engine {

void OnceLog::Error(const std::string& text) {
    const std::lock_guard lock(_mutex);
    if (_logged.insert(text).second) Log::Error("{}", text);
}

}
