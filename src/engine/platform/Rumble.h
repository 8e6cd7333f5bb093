#pragma once

#include <cstdint>

namespace Engine {

/// The first device of the machine that can vibrate, if there is one.
class Rumble {
public:
    Rumble();
    ~Rumble();
    Rumble(const Rumble&) = delete;
    Rumble& operator=(const Rumble&) = delete;

    bool IsAvailable() const { return _device != nullptr; }
    /// `strength` is in [0, 1].
    void Play(float strength, std::uint32_t milliseconds);

private:
    bool _systemStarted;
    void* _device = nullptr;
};

}
