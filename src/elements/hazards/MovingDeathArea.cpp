/*
 * Drives the amoeba: Step reads the wave from the movement controller, passes it to the body, then
 * places the eye and sets the loudness from the outcome. Sound takes one of two routes by type of
 * movement. Those that circle register with a shared family controller, while others hold a silent
 * loop of their own that Step blends in.
 */
#include "elements/hazards/MovingDeathArea.h"

#include "audio/AudioLibrary.h"
#include "audio/ElementFamilyAudio.h"
#include "audio/GameAudioController.h"
#include "elements/kit/MovementController.h"
#include "engine/core/Random.h"
#include "engine/data/Register.h"
#include "framework/animation/AnimationController.h"
#include "render/layers/ThemeRenderer.h"
#include "render/softbody/AmoebaBodyRenderer.h"

namespace Pelmo::Game::Elements {

ENGINE_REGISTER(MovingDeathArea, "MovingDeathArea");

namespace {

constexpr float kEyeLead = 0.5f;  ///< Of the body's lag.
constexpr float kEyeDepth = -0.1f;
constexpr float kSoundRange = 3.0f;
constexpr float kSoundFallOff = 3.0f;

}

void MovingDeathArea::OnSpawn() {
    _movementController->Setup(config(), environment(), /*showPath=*/false, _timeOffset, _speedOverride);
    _animationEye->SampleAndHold("AmoebaEye", 0.0f);
    ScheduleBlink();
    // Clears what an earlier spawn may have left before StartSound chooses a route again.
    StopSound();
    StartSound();
}

void MovingDeathArea::SetTransform(const Level::TransformProperties& properties) {
    AbstractElement::SetTransform(properties);
    // Set in world space, so the eye stays upright however the element has been turned.
    _animationEye->transform().setRotation(0.0f);
}

void MovingDeathArea::SetTheme(const Level::LevelTheme& theme) {
    _movementController->SetTheme(theme);
    _themeRenderer->SetTheme(theme, Level::ThemeGroup::AmoebaEye);
    _body->Setup(theme);
}

Engine::Rect MovingDeathArea::CalculateLocalBounds(const Level::SpawnSettings&,
                                                   const Configurations::ElementConfiguration& configuration) const {
    return MovementController::GetLocalBounds(configuration, kBoundsExpand);
}

void MovingDeathArea::Step(float /*deltaTime*/, float /*maxY*/) {
    const float wave = _movementController->GetWave();
    _body->Step(wave);
    // Has to follow the body's Step to use the fresh offset. The eye goes half as far the other
    // way: an offset of 0.2 puts it at -0.1.
    _animationEye->transform().setLocalPosition(Engine::Vec3(-kEyeLead * _body->offset(), kEyeDepth));

    if (const auto audio = Audio::GameAudioController::instance(); audio && _source) {
        // Loudest at wave 0 and silent at 1 or -1. A wave of 0.6 where the position gives 0.5
        // blends to 0.4 * 0.5 = 0.2.
        _source.Blend((1.0f - std::abs(wave)) *
                      audio->GetVolumeAtPosition(_body->transform().position2D(), kSoundRange, kSoundFallOff));
    }
    if (Engine::Time::time() > _blinkTime) {
        _animationEye->Play("AmoebaEye");
        ScheduleBlink();
    }
}

void MovingDeathArea::StartSound() {
    // Without a configuration the element falls through to a loop of its own.
    if (config() && config()->type() == Configurations::Movement::Circle) {
        if (const auto family = Audio::CircleDeathAudioController::instance()) family->Add(this);
    } else if (const auto audio = Audio::GameAudioController::instance(); audio && audio->library()) {
        _source =
            Audio::PooledSource::SilentLoop(audio->groupPitchShifted(), audio->library()->GetClipForKey("Amoeba"));
    }
}

void MovingDeathArea::StopSound() {
    // Both routes are undone without asking which was taken, so this can be called before any
    // sound has started.
    _source = {};
    if (const auto family = Audio::CircleDeathAudioController::instance()) family->Remove(this);
}

void MovingDeathArea::ScheduleBlink() {
    _blinkTime = Engine::Time::time() + Engine::Random::Range(_blinkInterval.x, _blinkInterval.y);
}

}
