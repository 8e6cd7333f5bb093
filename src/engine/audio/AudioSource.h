#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/Voice.h"
#include "engine/scene/Transform.h"

namespace Engine {

class AudioClip;

/// Plays one clip that can loop, pause and seek, and over it any number of one-shots, into a group of the mixer.
/// Sound runs on the unscaled clock. It stops when the source is switched off.
class AudioSource final : public Component {
public:
    AudioClip* clip() const { return _clip; }
    /// Stops the clip that was playing.
    void setClip(AudioClip* clip);
    /// Throws when the mixer has no such group.
    void setGroup(std::string_view name);

    /// From 0 to 1; applies to the one-shots too, as does the pitch.
    float volume() const { return _settings.gain; }
    void setVolume(float volume);
    float pitch() const { return _settings.pitch; }
    void setPitch(float pitch);
    bool loop() const { return _settings.loop; }
    void setLoop(bool loop) { _settings.loop = loop; }

    /// Seconds into the clip: where it is, or where `Play` will begin. Kept inside the clip.
    float time() const { return static_cast<float>(_main.position); }
    void setTime(float seconds);

    /// Starts the clip over if it is under way. Nothing without a clip.
    void Play();
    void PlayOneShot(AudioClip& clip, float volumeScale = 1);
    /// These three act on the one-shots too.
    void Stop();
    void Pause() { _settings.paused = true; }
    void UnPause() { _settings.paused = false; }
    /// False while paused.
    bool IsPlaying() const { return !_settings.paused && (_started || !_oneShots.empty()); }

private:
    struct Playback {
        double position = 0;  ///< Seconds.
        float length = 0;
        float volumeScale = 1;
        VoiceId voice;
    };

    void OnDisable() override { Stop(); }
    void OnLateUpdate() override;
    /// After whatever steers it late in the frame.
    int executionOrder() const override { return 1000; }

    void StopClip();
    void AdvanceClip(double seconds);
    VoiceSettings OneShotSettings(const Playback& shot) const;

    Handle<AudioClip> _clip;
    VoiceSettings _settings;
    bool _started = false;
    Playback _main;
    std::vector<Playback> _oneShots;

    BOOST_DESCRIBE_CLASS(AudioSource, (Component), (), (), ())
};

}
