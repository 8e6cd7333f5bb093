#pragma once

#include <chrono>
#include <functional>

#include "engine/platform/OnceLog.h"
#include "engine/scene/World.h"

struct pa_mainloop;

namespace Engine {

/// Asks the desktop's sound server whether another program plays: whether one of the server's streams runs, uncorked,
/// and is not of this process. The server is asked afresh each time. One that is not there, that fails the question or
/// that does not answer in time leaves the sound with the game, with a warning.
class OtherPlayback final : public System {
public:
    /// The longest that one question holds up the frame.
    static constexpr std::chrono::milliseconds kPatience{100};

    static OtherPlayback& Get() { return World::Get<OtherPlayback>(); }

    bool IsOtherAudioPlaying();

    /// Called with the libpulse loop of each question before the question runs on it, so that a test can make the
    /// loop fail. The game sets none.
    using LoopHook = std::function<void(pa_mainloop*)>;
    void SetLoopHook(LoopHook hook) { _loopHook = std::move(hook); }

private:
    OnceLog _warnings;
    LoopHook _loopHook;
};

}
