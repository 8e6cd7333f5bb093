#pragma once

#include "engine/platform/OtherPlayback.h"

/// Tells whether the player has sound of their own on, in which case the game's music stays silent.
class BackgroundAudioDetector {
public:
    /// Asks the system each time, and may hold up the frame for as long as `Engine::OtherPlayback::kPatience`.
    static bool IsOtherAudioPlaying() { return Engine::OtherPlayback::Get().IsOtherAudioPlaying(); }
};
