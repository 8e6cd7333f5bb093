/*
 * Forwards the music volume to the shared AudioController, blends its mixer between snapshots, and
 * plays one-shot clips through a source borrowed in OnStart.
 */
#include "audio/MusicController.h"

#include "audio/AudioController.h"
#include "engine/audio/Mixer.h"
#include "engine/data/Register.h"

namespace Pelmo::Audio {

using Kavu::Audio::AudioController;

ENGINE_REGISTER(MusicController, "Pelmo.Audio.MusicController");

float MusicController::MusicVolume() const {
    return AudioController::instance()->GetVolume("MusicVolume");
}

void MusicController::setMusicVolume(float value) {
    AudioController::instance()->SetVolume("MusicVolume", value);
}

void MusicController::TransitionTo(const std::vector<float>& weights, float time) {
    // Weights pair up with the snapshots by position, so each weight list must keep the order of
    // _blendSnapshots.
    if (_blendSnapshots.empty()) return;
    AudioController::instance()->audioMixer().TransitionToSnapshots(_blendSnapshots, weights, time);
}

void MusicController::Play(Engine::AudioClip* clip, float delay, float volumeScale) {
    _sourceMusic.PlayOneShot(*this, clip, delay, volumeScale);
}

}
