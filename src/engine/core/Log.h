#pragma once

#include <fmt/format.h>
#include <functional>
#include <stdexcept>
#include <string_view>

namespace Engine {

/// What is thrown for misuse, and for missing data that the game cannot run without.
class Error : public std::runtime_error {
public:
    template <class... Args>
    explicit Error(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

/// The log, on stderr. Any thread may write to it.
namespace Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view message);
/// How many errors this process has logged.
int errorCount();

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// While one lives, messages go to its function instead of stderr. The newest wins.
class Redirect {
public:
    using Sink = std::function<void(Level, std::string_view)>;

    explicit Redirect(Sink sink);
    ~Redirect();
    Redirect(const Redirect&) = delete;
    Redirect& operator=(const Redirect&) = delete;

private:
    Sink _sink;
};

}

}
