#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "engine/data/Count.h"
#include "framework/Singleton.h"

namespace Engine {
class AudioClip;
class AudioMixer;
class AudioSource;
class Mixer;
}

namespace Kavu::Audio {

/// Sets up the mixer, translates linear volumes to its decibels, and lends out the sources that all sound plays on.
class AudioController final : public Singleton<AudioController> {
public:
    static float LinearToDB(float linear);
    /// At most 1.
    static float DBToLinear(float decibels);

    Engine::Mixer& audioMixer();

    float MasterVolume() { return GetVolume("MasterVolume"); }
    void setMasterVolume(float value) { SetVolume("MasterVolume", value); }

    void SetVolume(std::string_view parameter, float value) { SetValue(parameter, LinearToDB(value)); }
    /// 1 for a parameter that is not set.
    float GetVolume(std::string_view parameter);
    void SetValue(std::string_view parameter, float value);
    /// -1 for a parameter that is not set.
    float GetValue(std::string_view parameter);
    /// For a scene that is going, so that what it set does not outlast it.
    void ClearValue(std::string_view parameter);

    /// A source at its defaults, which is the taker's until released.
    Engine::AudioSource& GetAudioSource(std::string_view group);
    /// Null is ignored. A loop is never waited for.
    void ReleaseAudioSource(Engine::AudioSource* source, bool waitTillComplete);

    /// Plays a clip on a source of its own after `delay` game seconds.
    void Play(Engine::AudioClip* clip, std::string group, float delay, float volumeScale);

private:
    void OnWake() override;
    void Prepare();
    Engine::AudioSource& CreateSource(std::string name);
    Engine::Routine RoutineRelease(Engine::Handle<Engine::AudioSource> source);
    Engine::Routine RoutinePlay(Engine::Handle<Engine::AudioClip> clip, std::string group, float delay,
                                float volumeScale);

    Engine::Handle<Engine::AudioMixer> _audioMixer;
    Engine::Count _audioSourceCacheSize = 4;

    bool _prepared = false;
    std::deque<Engine::Handle<Engine::AudioSource>> _sourcePool;

    BOOST_DESCRIBE_CLASS(AudioController, (Singleton<AudioController>), (), (), (_audioMixer, _audioSourceCacheSize))
};

}
