/*
 * Connects trigger zones to the foliage ambience and to single sounds. The blend strip switches
 * its loop on and off without the automatic blend and feeds the ambience its own smoothed fraction
 * instead, while the layer zone asks for the automatic one.
 */
#include "elements/zones/AudioZones.h"

#include "audio/GameAmbienceController.h"
#include "audio/GameAudioController.h"
#include "engine/data/Register.h"

namespace Pelmo::Game::Elements {
namespace {

using Audio::GameAmbienceController;

void ToggleFoliage(AudioZoneLayer layer, bool enable, bool autoBlend) {
    GameAmbienceController* ambience = GameAmbienceController::instance();
    if (!ambience) return;
    if (layer == AudioZoneLayer::Foliage1) ambience->ToggleFoliage(enable, 1, autoBlend);
    if (layer == AudioZoneLayer::Foliage2) ambience->ToggleFoliage(enable, 2, autoBlend);
}

}

ENGINE_REGISTER(AudioBlendElement, "AudioBlendElement");
ENGINE_REGISTER(AudioLayerElement, "AudioLayerElement");
ENGINE_REGISTER(AudioTriggerElement, "AudioTriggerElement");

void AudioBlendElement::Toggle(bool enable) {
    // The strip asks for this at each physics step inside, so only a change of state is passed on.
    if (std::exchange(_isLayerOn, enable) != enable) ToggleFoliage(_layer, enable, /*autoBlend=*/false);
}

void AudioBlendElement::OnStepped() {
    GameAmbienceController* ambience = GameAmbienceController::instance();
    // Runs outside the trigger too, so the blend goes on settling after the player has left.
    if (ambience && _layer != Type::Chaser) ambience->SetFoliageBlend(delta());
}

void AudioLayerElement::OnTriggerEnter(Engine::Collider& /*other*/) {
    ToggleFoliage(_layer, _enable, /*autoBlend=*/true);
}

void AudioTriggerElement::OnTriggerEnter(Engine::Collider& /*other*/) {
    Audio::PlaySound(_key);
}

}
