#pragma once

#include <string>

#include "audio/PooledSource.h"
#include "framework/Singleton.h"

namespace Kavu::Audio {
class AudioLibrary;
}

namespace Pelmo::Audio {

/// Holds the player's effects volume, and plays the sounds of the interface.
class SFXController final : public Kavu::Singleton<SFXController> {
public:
    Kavu::Audio::AudioLibrary* library() const { return _library; }

    float SFXVolume() const;
    void setSFXVolume(float value);

    /// `delay` is in game seconds. An unknown key plays nothing.
    void Play(std::string_view key, float delay = 0);
    void Play(Engine::AudioClip* clip, float delay, float volumeScale);

private:
    void OnStart() override { _sourceSFX = PooledSource(_groupSFX); }

    std::string _groupSFX;
    Engine::Handle<Kavu::Audio::AudioLibrary> _library;

    PooledSource _sourceSFX;

    BOOST_DESCRIBE_CLASS(SFXController, (Singleton<SFXController>), (), (), (_groupSFX, _library))
};

}
