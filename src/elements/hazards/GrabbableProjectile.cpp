/*
 * Runs the ball that can be ridden: its setup, its wandering eye and the moments when it lets go
 * of its rider. The theme pointer also marks the ball as set up, so OnUpdate idles from OnDisable
 * until the next Setup. Wind acts twice: it drops the present rider, and its flag makes CanHold
 * refuse a new one.
 */
#include "elements/hazards/GrabbableProjectile.h"

#include "elements/hazards/ProjectileController.h"
#include "engine/core/Random.h"
#include "engine/data/Register.h"
#include "engine/graphics/SpriteRenderer.h"
#include "framework/animation/AnimationController.h"
#include "game/level/LevelTheme.h"
#include "render/metaballs/MetaballCircleDisplay.h"

namespace Pelmo::Game {

ENGINE_REGISTER(GrabbableProjectile, "GrabbableProjectile");

using namespace Engine;

namespace {

constexpr float kLookAhead = 90.0f;
constexpr Vec2 kFirstLookDelay{0.1f, 1.0f};
constexpr Vec2 kLookDelay{0.5f, 3.0f};
constexpr float kEyeDepth = -0.02f;
constexpr float kBurstTurn = 90.0f;

}

void GrabbableProjectile::Setup(Utils::TemplatePool& pool, const Shot& shot, float speed) {
    AbstractProjectile::Setup(pool, shot, speed);
    ForgetHolder();
    OnHolderChanged();
    _theme = &shot.theme;
    _theme->ApplyToSpriteRenderer(*_spriteBorder, Level::ThemeGroup::GrabableSpitter);
    _theme->ApplyToSpriteRenderer(*_spriteEyeball, Level::ThemeGroup::GrabableSpitter);
    _lookTarget = _lookCurrent = kLookAhead;
    // The first look waits for the time that Play returns plus 0.1 to 1 second.
    _nextLookTime = Time::time() + _animationBorder->Play("GrabableProjectileTail") +
                    Random::Range(kFirstLookDelay.x, kFirstLookDelay.y);
    PlaceEye();
}

void GrabbableProjectile::Release(bool forced) {
    // The burst needs the theme, which OnDisable clears, so it is spawned before the base release.
    if (!forced && _theme) {
        ProjectileController::instance()->SpawnProjectileBurst(*_theme, transform().position(),
                                                               transform().rotation() + kBurstTurn);
    }
    AbstractProjectile::Release(forced);
}

void GrabbableProjectile::OnWindStateChanged(bool enabled, Elements::WindZoneElement& /*windZone*/) {
    _windActive = enabled;
    if (enabled) DropHolder();
}

void GrabbableProjectile::OnUpdate() {
    if (!_theme) return;
    if (Time::time() > _nextLookTime) {
        // The angles are left unwrapped, so that the eye turns the way that was drawn: 170 plus 40
        // is 210, reached through 180 and not by swinging back to -150.
        _lookTarget += Random::Range(-180.0f, 180.0f);
        _nextLookTime = Time::time() + Random::Range(kLookDelay.x, kLookDelay.y);
    }
    // Covers a share of the remaining gap equal to the frame time, so the eye slows as it arrives:
    // 60 degrees away, a frame of 0.02 seconds moves it 1.2.
    _lookCurrent = Lerp(_lookCurrent, _lookTarget, Time::deltaTime());
    PlaceEye();
}

void GrabbableProjectile::OnDisable() {
    AbstractProjectile::OnDisable();
    DropHolder();
    ForgetHolder();
    // Or a ball that went away in the wind would refuse riders on its next flight.
    _windActive = false;
    _theme = nullptr;
}

void GrabbableProjectile::OnHolderChanged() {
    _spriteEyeball->setEnabled(!holder());
    _metaball->setColor(HolderColor());
}

void GrabbableProjectile::PlaceEye() {
    _spriteEyeball->transform().setLocalPosition(Vec3(Direction(_lookCurrent) * _eyeRadius, kEyeDepth));
}

}
