/*
 * Lets a plant burst once and keeps that in its saved state. Touch and map tap both end in
 * StartTrigger, which swaps the sprite for the particles; SetState brings back a burst plant by
 * hiding the sprite alone, with no sound or particles.
 */
#include "elements/scenery/DandelionElement.h"

#include "audio/GameAudioController.h"
#include "elements/kit/MapTap.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "game/level/RegisterState.h"
#include "render/layers/ThemeRenderer.h"

namespace Pelmo::Game::Elements {

ENGINE_REGISTER(DandelionElement, "DandelionElement");
PELMO_REGISTER_STATE(DandelionElement::DandelionState, "Pelmo.Game.Elements.DandelionElement+DandelionState");

void DandelionElement::OnSpawn() {
    EnsureId();
    SpriteElement::OnSpawn();
    _collider = &RequireComponent<Engine::Collider>();
    _particles->SetActive(false);
}

void DandelionElement::SetState(const State& state) {
    const auto* kept = state.As<DandelionState>();
    // Without a DandelionState to read, the plant starts whole.
    _burst = kept && kept->burst;
    RequireComponent<Engine::SpriteRenderer>().setEnabled(!_burst);
}

void DandelionElement::SetTheme(const Level::LevelTheme& theme) {
    constexpr float kHeadX = -0.22f;
    SpriteElement::SetTheme(theme);
    _themeRenderer->SetTheme(theme, group());
    Engine::Transform& head = _particles->transform();
    // Unflipped, the particles sit at x -0.22, and flipped at 0.22, so they keep to the same side
    // of the art.
    head.setLocalPosition(Engine::Vec2(flipX() ? -kHeadX : kHeadX, head.localPosition().y));
}

void DandelionElement::Step(float /*deltaTime*/, float /*maxY*/) {
    if (WasTappedOnMap(environment(), *_collider)) StartTrigger();
}

void DandelionElement::StartTrigger() {
    // Sets the flag and tests its old value in one step, so a tap and a touch together burst it
    // once.
    if (std::exchange(_burst, true)) return;
    Audio::PlaySound("Dandelion", engine() ? Audio::SoundGroup::PitchShift : Audio::SoundGroup::Game);
    RequireComponent<Engine::SpriteRenderer>().setEnabled(false);
    _particles->SetActive(true);
}

}
