#pragma once

#include "engine/core/Math.h"
#include "game/level/State.h"

namespace Engine {
class AreaEffector;
class Collider;
class RigidBody;
class SceneObject;
}

namespace Pelmo::Game {

class Jumper;
class Trigger;

namespace Elements {
class WindZoneElement;
}

/// Something that a `Jumper` can hang on.
class IGrabbable {
public:
    /// The body that the jumper's spring holds.
    virtual Engine::RigidBody* rigidBody() const = 0;
    /// Where a jump from here starts, in the world.
    virtual Engine::Vec3 jumpFromPosition() const = 0;
    /// Where the spring is fixed, in the body's space.
    virtual Engine::Vec2 anchorPosition() const = 0;
    /// Whether the player shows its pull while aiming here.
    virtual bool showPlayerPull() const = 0;
    /// Whether the jumper is held still instead of swinging.
    virtual bool freezePlayer() const = 0;
    /// Returns whether the jumper is taken.
    virtual bool OnEnter(Jumper& jumper) = 0;
    virtual void OnExit(Jumper& jumper) = 0;
    /// Where it will be in `seconds`; jumping creatures aim there.
    virtual Engine::Vec3 GetPositionInTime(float seconds) const = 0;
    virtual int GetAttachedCount() const = 0;
    /// Null for an index out of range.
    virtual Jumper* GetAttachedAt(int index) const = 0;

protected:
    ~IGrabbable() = default;
};

/// Something that hazards kill. It ignores a kill while it is dead.
class IKillable {
public:
    virtual bool IsDead() const = 0;
    virtual void Kill(Engine::SceneObject& killer) = 0;

protected:
    ~IKillable() = default;
};

/// Something whose state survives streaming and travels in checkpoints.
class IStateProvider {
public:
    /// An element gets this at every spawn: empty the first time.
    virtual void SetState(const State& state) = 0;
    /// Also asked of an element that has just gone back to its pool.
    virtual State GetState() const = 0;

protected:
    ~IStateProvider() = default;
};

/// An element that is stepped each frame, before the player.
class IRequiresUpdate {
public:
    /// `maxY` is the top of the camera's view.
    virtual void Step(float deltaTime, float maxY) = 0;

protected:
    ~IRequiresUpdate() = default;
};

/// An element that is told of a reset through which it stays spawned.
class INotifyLevelReset {
public:
    virtual void OnLevelReset() = 0;

protected:
    ~INotifyLevelReset() = default;
};

/// Something that is told when the wind over it starts or stops.
class IWindReceiver {
public:
    virtual void OnWindStateChanged(bool enabled, Elements::WindZoneElement& windZone) = 0;

protected:
    ~IWindReceiver() = default;
};

/// A force field that a double jump switches off.
class IEffector {
public:
    virtual Engine::AreaEffector* effector() const = 0;
    virtual void ToggleDisableOverride(bool disabled) = 0;

protected:
    ~IEffector() = default;
};

/// What a switch can work.
class ISwitchTriggerable {
public:
    virtual void Trigger() = 0;

protected:
    ~ISwitchTriggerable() = default;
};

/// Hears the contacts that a `Trigger` on another object relays.
class ITriggerListener {
public:
    virtual void TriggerEnter2D(Game::Trigger& /*sender*/, Engine::Collider& /*other*/) {}
    virtual void TriggerStay2D(Game::Trigger& /*sender*/, Engine::Collider& /*other*/) {}
    virtual void TriggerExit2D(Game::Trigger& /*sender*/, Engine::Collider& /*other*/) {}

protected:
    ~ITriggerListener() = default;
};

}
