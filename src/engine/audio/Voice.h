#pragma once

namespace Engine {

/// Names one sound of an `AudioOutput`, and nothing once that has ended.
struct VoiceId {
    int index = 0;
    unsigned serial = 0;

    explicit operator bool() const { return serial != 0; }
};

struct VoiceSettings {
    float gain = 1;
    float pitch = 1;
    int group = 0;
    bool loop = false;
    bool paused = false;
};

}
