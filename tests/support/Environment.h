#pragma once

#include <optional>
#include <string>

namespace Pelmo::Tests {

/// An environment variable set for as long as it lives; none at all for no value.
///
/// SDL's threads, and libpulse on them, read the environment with no lock, so it refuses to change it while any part
/// of SDL is up. A fixture that starts SDL takes its variables from a base listed before its own: they are set before
/// the fixture starts SDL and put back after it has stopped it.
class Variable {
public:
    /// Throws while SDL is up.
    Variable(const char* name, const std::optional<std::string>& value);
    /// Fails the test, and leaves the variable as it is, when SDL is still up.
    ~Variable();
    Variable(const Variable&) = delete;
    Variable& operator=(const Variable&) = delete;

private:
    void Set(const std::optional<std::string>& value) const;

    const char* _name;
    std::optional<std::string> _old;
};

/// The driver that SDL opens its sound with, for as long as this lives, then the one before. A hint, which SDL reads
/// only as its sound starts, where the environment would be read by any of its threads; one that overrides
/// `SDL_AUDIODRIVER`, which would otherwise win over it.
class AudioDriver {
public:
    explicit AudioDriver(const char* name);
    ~AudioDriver();
    AudioDriver(const AudioDriver&) = delete;
    AudioDriver& operator=(const AudioDriver&) = delete;

private:
    std::optional<std::string> _old;
};

}
