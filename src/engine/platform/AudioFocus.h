#pragma once

#include <chrono>

#include "engine/platform/OnceLog.h"
#include "engine/scene/World.h"

namespace Engine {

/// Whether the player has sound of their own on. The desktop's sound server is asked afresh each time: another program
/// plays when one of the server's streams is running and not ours. A server that is not there, or that does not answer
/// in time, leaves the sound with the game.
class AudioFocus final : public System {
public:
    /// The longest that one question holds up the frame.
    static constexpr std::chrono::milliseconds kPatience{100};

    static AudioFocus& Get() { return World::Get<AudioFocus>(); }

    bool IsOtherAudioPlaying();

private:
    OnceLog _warnings;
};

}
