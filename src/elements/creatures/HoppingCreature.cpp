/*
 * Drives a blob that hops between holds. Step passes each frame to the subclass's Live, which has
 * AsNextHold, IsInReach, IsPathClear and AimAt for choosing a hold and HopTo for leaving. When the
 * jumper catches one, HandleGrabbed moves the dependency over to it and then calls OnGrabbed.
 * OnWake must have run first, because nearly everything here goes through the jumper it finds.
 */
#include "elements/creatures/HoppingCreature.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "game/GameEngine.h"
#include "game/level/LevelSpawner.h"
#include "game/level/LevelTheme.h"
#include "game/level/SpawnSettings.h"
#include "game/player/Jumper.h"
#include "render/eyes/PlayerEyeball.h"
#include "render/layers/RenderLayers.h"
#include "render/particles/DeathParticleSpawner.h"

namespace Pelmo::Game::Elements {

using Engine::Vec2;

namespace {

// Goes with kHopStrength in the header: change one alone and hops at moving holds arrive early or
// late.
constexpr float kHopTime = 0.2f;
constexpr float kClearance = 1.7f;   ///< In body radii.
constexpr float kCastShare = 0.95f;  ///< Of the clearance, so that a cast does not start on what lies behind.
constexpr int kDropletCount = 6;

}

Vec2 HoppingCreature::position() const {
    return _jumper->rigidBody()->position();
}

void HoppingCreature::SetTheme(const Level::LevelTheme& theme) {
    _theme = &theme;
    _eyeball->SetTheme(theme, eyeGroup());
    _eyeball->SetLayers(RenderLayers::NameToLayer("PlayerEye"), RenderLayers::NameToLayer("PlayerPupil"));
    _eyeball->Show(0.0f);
}

void HoppingCreature::Step(float deltaTime, float /*maxY*/) {
    if (!_isDead && IsActiveAndEnabled() && engine()) Live(deltaTime);
}

void HoppingCreature::OnLevelReset() {
    // As if through the pool: switching it off ends whatever it was doing.
    object().SetActive(false);
    object().SetActive(true);
    settings()->setSpawnCount(settings()->spawnCount() + 1);
    // Same order as a fresh spawn: the hold and the jumper are cleared before the body is put back
    // in its place.
    OnSpawn();
    SetTransform(settings()->transform());
    if (_theme) SetTheme(*_theme);
}

Engine::Rect HoppingCreature::CalculateLocalBounds(const Level::SpawnSettings&,
                                                   const Configurations::ElementConfiguration&) const {
    return {0.0f, 0.0f, 2.0f * radius(), 2.0f * radius()};
}

void HoppingCreature::OnWake() {
    _jumper = &RequireComponent<Jumper>();
    // Subscribed on waking and not in OnSpawn, which runs again at each reset and would add the
    // handler again.
    _jumper->EventGrabbed.Add(this, &HoppingCreature::HandleGrabbed);
}

void HoppingCreature::OnSpawn() {
    LetHoldGo();
    _jumper->ResetJumper();
}

PlayerEyeball& HoppingCreature::eyeball() const {
    return *_eyeball;
}

Player& HoppingCreature::player() const {
    return *environment()->player();
}

std::span<const Engine::Handle<AbstractElement>> HoppingCreature::neighbours() const {
    return engine()->spawner()->spawned();
}

Vec2 HoppingCreature::AimAt(const IGrabbable& hold) {
    // A hold that moves steadily at 3 units a second is aimed at 0.6 units ahead of where it is
    // now.
    return hold.GetPositionInTime(kHopTime);
}

IGrabbable* HoppingCreature::AsNextHold(AbstractElement* element, float drop) const {
    auto* hold = dynamic_cast<IGrabbable*>(element);
    // With the creature at height 3 and a drop of 0.5, a hold at 2.5 still counts and one at 2.4
    // does not. A null element fails the cast and gives null.
    return hold && hold != _jumper->grabbed() && hold->jumpFromPosition().y >= position().y - drop ? hold : nullptr;
}

bool HoppingCreature::IsPathClear(Vec2 point) const {
    const float clearance = kClearance * radius();
    const Vec2 direction = Engine::Normalized(point - position());
    // The cast starts 1.7 radii out and is shortened by as much, so it ends at the point. For a
    // radius of 0.2 and a point 2 away, a circle of radius 0.323 travels 1.66.
    return !Engine::Physics::CircleCast(position() + clearance * direction, kCastShare * clearance, direction,
                                        glm::distance(position(), point) - clearance, _avoidLayers);
}

void HoppingCreature::HopTo(Vec2 point, float strength) {
    _jumper->Jump(strength * (point - position()));
}

void HoppingCreature::Look(Vec2 direction, float deltaTime) {
    _eyeball->transform().setRotation(0.0f);
    _eyeball->Step(direction, deltaTime, false, true, false);
}

void HoppingCreature::Die() {
    // Step checks this flag, which outlasts the switching off and any respawn until a subclass
    // calls Revive.
    _isDead = true;
    DeathParticleSpawner::instance()->SpawnAt(transform().position(), _jumper->jumperColor(), kDropletCount);
    object().SetActive(false);
}

void HoppingCreature::HandleGrabbed(Jumper& /*sender*/, IGrabbable* hold, bool forced) {
    // Before the new dependency is added: catching the same hold again would otherwise add it and
    // take it straight off.
    LetHoldGo();
    _heldElement = dynamic_cast<AbstractElement*>(hold);
    if (_heldElement) _heldElement->AddDependency(settings());
    OnGrabbed(*hold, forced);
}

void HoppingCreature::LetHoldGo() {
    // The handle is emptied first, so the calls from OnSpawn, OnDisable and HandleGrabbed can
    // follow one another and release just once.
    if (AbstractElement* held = std::exchange(_heldElement, nullptr)) held->RemoveDependency(settings());
}

float HoppingCreature::radius() const {
    return RequireComponent<Engine::CircleCollider>().radius();
}

}
