/*
 * Hops from hold to hold until it makes for its target, then leaves with a farewell jump when the
 * next hop is due. _reachedTarget carries that change: Live sets it on take-off for the target,
 * JumpOff clears it, and FindEyeTarget reads it to turn the eye.
 */
#include "elements/creatures/GuideElement.h"

#include "audio/GameAudioController.h"
#include "engine/core/Random.h"
#include "engine/data/Register.h"
#include "game/player/Jumper.h"
#include "game/player/Player.h"
#include "render/eyes/PlayerEyeball.h"

namespace Pelmo::Game::Elements {

ENGINE_REGISTER(GuideElement, "GuideElement");

using Audio::SoundGroup;
using Engine::Vec2;

namespace {

constexpr Vec2 kFarewellImpulse{0.3f, 2.0f};
constexpr float kFallSoundDelay = 0.6f;
constexpr float kVolume = 0.6f;
constexpr float kSilentBlinkChance = 0.6f;

}

void GuideElement::OnSpawn() {
    _targetGrabbable = Resolve<IGrabbable>(_targetElement);
    _lookAtGrabbable = Resolve<IGrabbable>(_lookAtElement);
    _reachedTarget = false;
    AbstractGuideElement::OnSpawn();
}

void GuideElement::Live(float deltaTime) {
    AbstractGuideElement::Live(deltaTime);
    if (!IsHopDue(_reachedTarget)) return;
    if (_reachedTarget) {
        JumpOff();
    } else if (const IGrabbable* hold = ChooseHold()) {
        // Without a target this stays false, as `hold` isn't null here, and the guide doesn't jump
        // off.
        _reachedTarget = hold == _targetGrabbable;
        HopTo(AimAt(*hold));
        PlaySoundHere("Jump", kVolume);
        ScheduleNextHop();
    }
}

IGrabbable* GuideElement::ChooseHold() const {
    IGrabbable* best = nullptr;
    float bestDistance = Engine::kMaxFloat;
    for (AbstractElement* element : neighbours()) {
        IGrabbable* hold = AsFreeHold(element);
        if (!hold || !IsInReach(hold->jumpFromPosition())) continue;
        const float distance = glm::distance(Vec2(hold->jumpFromPosition()), position());
        if (distance >= bestDistance || !IsPathClear(AimAt(*hold))) continue;
        // The target ends the search, but only if no nearer usable hold came before it.
        if (hold == _targetGrabbable) return hold;
        best = hold;
        bestDistance = distance;
    }
    return best;
}

void GuideElement::JumpOff() {
    Audio::PlaySound("GuideJump");
    Audio::PlaySound("GuideFall", SoundGroup::Game, kFallSoundDelay);
    jumper()->Jump(kFarewellImpulse);
    _reachedTarget = false;
}

void GuideElement::OnGrabbed(IGrabbable& /*hold*/, bool placed) {
    if (!placed) PlaySoundHere("Grab", kVolume);
}

void GuideElement::OnBlink() {
    // A value of 0.7 makes a sound and 0.5 doesn't, so about four blinks in ten are heard.
    if (Engine::Random::Value() > kSilentBlinkChance) Audio::PlaySound("Idle", SoundGroup::Player);
}

Vec2 GuideElement::FindEyeTarget() const {
    if (!_reachedTarget) return AbstractGuideElement::FindEyeTarget();
    // The result is an offset from the guide, not a point. With no hold to look at, it turns to
    // the player.
    return (_lookAtGrabbable ? Vec2(_lookAtGrabbable->jumpFromPosition()) : player().position()) - position();
}

}
