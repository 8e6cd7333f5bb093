#pragma once

#include <atomic>

#include "engine/scene/World.h"

namespace Engine {

/// The system's say in which program plays music. A phone takes the focus away when another app starts playing; a
/// desktop never does, so there it stays with the game.
class AudioFocus final : public System {
public:
    /// The first call asks the system for the focus.
    static AudioFocus& Get() { return World::Get<AudioFocus>(); }

    bool HasAudioFocus() const { return _hasAudioFocus; }
    /// For the system to call, from any thread. A negative code is a loss, however brief.
    void OnAudioFocusChange(int focus) { _hasAudioFocus = focus >= 0; }

private:
    std::atomic<bool> _hasAudioFocus = true;
};

}
