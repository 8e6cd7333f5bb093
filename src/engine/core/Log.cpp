/*
 * Sends a message to the newest living redirect or, when there is none, to a spdlog logger on
 * stderr. One mutex covers the sinks and the printing; errors are counted apart, in an atomic.
 */
#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <atomic>
#include <mutex>
#include <vector>

namespace Engine::Log {
namespace {

std::atomic<int> errors = 0;
// Recursive, because a sink is called with it held and may log in turn.
std::recursive_mutex mutex;
std::vector<const Redirect::Sink*> sinks;

void Print(Level level, std::string_view message) {
    static spdlog::logger logger = [] {
        spdlog::logger made("pelmo", std::make_shared<spdlog::sinks::stderr_sink_st>());
        made.set_pattern("%T.%e %l: %v");
        return made;
    }();
    // Indexed by Level, so the order must match that enum.
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    logger.log(kLevels[static_cast<int>(level)], message);
}

}

void Write(Level level, std::string_view message) {
    if (level == Level::Error) ++errors;
    const std::scoped_lock lock(mutex);
    if (sinks.empty()) {
        Print(level, message);
    } else {
        (*sinks.back())(level, message);
    }
}

int errorCount() {
    return errors;
}

Redirect::Redirect(Sink sink) : _sink(std::move(sink)) {
    const std::scoped_lock lock(mutex);
    sinks.push_back(&_sink);
}

Redirect::~Redirect() {
    const std::scoped_lock lock(mutex);
    // Removed by address, so redirects may end in any order.
    std::erase(sinks, &_sink);
}

}
