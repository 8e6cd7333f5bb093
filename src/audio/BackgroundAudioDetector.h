#pragma once

#include "engine/platform/AudioFocus.h"

/// Tells whether the player has music of their own on, in which case the game's stays silent.
class BackgroundAudioDetector {
public:
    static bool IsOtherAudioPlaying() { return !Engine::AudioFocus::Get().HasAudioFocus(); }
};
