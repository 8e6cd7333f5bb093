/*
 * Keeps the effects volume in the shared AudioController and plays sounds as one-shots on a source
 * borrowed in OnStart.
 */
#include "audio/SFXController.h"

#include "audio/AudioController.h"
#include "audio/AudioLibrary.h"
#include "engine/data/Register.h"

namespace Pelmo::Audio {

using Kavu::Audio::AudioController;

ENGINE_REGISTER(SFXController, "Pelmo.Audio.SFXController");

float SFXController::SFXVolume() const {
    return AudioController::instance()->GetVolume("SFXVolume");
}

void SFXController::setSFXVolume(float value) {
    AudioController::instance()->SetVolume("SFXVolume", value);
}

void SFXController::Play(std::string_view key, float delay) {
    // Clip and volume are looked up by the same key; without a library the call does nothing.
    if (_library) Play(_library->GetClipForKey(key), delay, _library->GetVolumeForKey(key));
}

void SFXController::Play(Engine::AudioClip* clip, float delay, float volumeScale) {
    _sourceSFX.PlayOneShot(*this, clip, delay, volumeScale);
}

}
