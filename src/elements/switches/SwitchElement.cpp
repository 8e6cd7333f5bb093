/*
 * Turns a touch into a trigger for one target, and moves the orb and vines to match. _triggered is
 * the state that is saved; _vineDelta follows it, through a tween after a touch and at once in
 * SetState. SetState does not redraw the vines: OnLevelReset does so right after it, and
 * SetTransform does so once it has laid their curves.
 */
#include "elements/switches/SwitchElement.h"

#include "audio/GameAudioController.h"
#include "elements/switches/SwitchVine.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Tween.h"
#include "framework/animation/AnimationController.h"
#include "game/level/LevelTheme.h"
#include "game/level/RegisterState.h"
#include "game/level/SpawnSettings.h"
#include "render/layers/ThemeRenderer.h"

namespace Pelmo::Game::Elements {
namespace {

using Engine::Tween;
using Engine::Vec2;

constexpr float kVineTime = 0.8f;

}

ENGINE_REGISTER(SwitchElement, "SwitchElement");
PELMO_REGISTER_STATE(SwitchElement::SwitchState, "Pelmo.Game.Elements.SwitchElement+SwitchState");

void SwitchElement::SetState(const State& state) {
    const auto* stored = state.As<SwitchState>();
    // With no stored SwitchState the switch starts untouched.
    _triggered = stored && stored->triggered;

    _animation->ClearState();
    _animation->SetAnimation(0, "Idol", true);
    _animation->SetAnimation(1, "Particles", true);
    _animation->object().SetActive(!_triggered);
    _particles->object().SetActive(false);
    // A tween still running would overwrite the value set next.
    Tween::KillAll(this);
    _vineDelta = _triggered ? 0.0f : 1.0f;
}

void SwitchElement::OnLevelReset() {
    SetState(settings()->lastState());
    UpdateVines();
}

void SwitchElement::SetTransform(const Level::TransformProperties& properties) {
    AbstractElement::SetTransform(properties);
    _animation->transform().setLocalRotation(_orbRotation);

    const Vec2 root1(_p0X, _p0Y);
    const Vec2 root2(_p3X, _p3Y);
    // The anchors are read in world space and converted to the switch's space, where the roots
    // already are. This relies on the switch's own transform, so the base SetTransform has to run
    // first.
    _vine1->Lay(root1, transform().InverseTransformPoint(_p1->position2D()), root2);
    _vine2->Lay(root2, transform().InverseTransformPoint(_p2->position2D()), root1);
    UpdateVines();
}

void SwitchElement::SetTheme(const Level::LevelTheme& theme) {
    _themeRenderer->SetTheme(theme, Level::ThemeGroup::Switch);
    theme.ApplyToSpriteRenderer(_particles->RequireComponent<Engine::SpriteRenderer>(), Level::ThemeGroup::Switch);
    theme.ApplyToSpriteRenderer(*_ring, Level::ThemeGroup::Switch);
    _vine1->SetTheme(theme);
    _vine2->SetTheme(theme);
}

void SwitchElement::OnSpawn() {
    EnsureId();
    _ring->setEnabled(IsToggleSwitch());
    _target = Resolve<ISwitchTriggerable>(_triggerTarget);
}

void SwitchElement::OnTriggerEnter(Engine::Collider& /*other*/) {
    // Without a target a touch does nothing at all, not even the burst. A switch that is no toggle
    // answers only one touch until its state is set again.
    if (!_target || (_triggered && !IsToggleSwitch())) return;
    Audio::PlaySound("Switch");
    _triggered = !_triggered;
    _target->Trigger();

    _particles->object().SetActive(true);
    _particles->Play("SwitchBurst");
    _animation->object().SetActive(!_triggered);
    // A toggle can be touched again within the 0.8 seconds. The old tween has to go, or two would
    // pull _vineDelta in opposite directions.
    Tween::KillAll(this);
    Tween::Field(this, _vineDelta, _triggered ? 0.0f : 1.0f, kVineTime)
        .SetEase(Engine::Ease::InOutQuad)
        .OnUpdate([this] { UpdateVines(); });
}

void SwitchElement::UpdateVines() {
    _vine1->Show(_vineDelta);
    _vine2->Show(_vineDelta);
}

}
