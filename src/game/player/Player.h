#pragma once

#include <span>
#include <string_view>

#include "engine/scene/Transform.h"
#include "game/level/ElementContracts.h"
#include "render/metaballs/MetaballCircle.h"

namespace Pelmo::Game {

class AbstractElement;
class PlayerEyeball;
class PlayerMorph;

namespace Level {
class LevelTheme;
}

/// The creature that the person playing controls. It keeps the creature's state, draws its body, sounds its jumps and
/// grabs, and reacts to what it touches; `GameEngine` reads the touches and `Jumper` does the physics.
/// A level starts with it unseen in the pool on the floor, and ends with it swimming out through the exit.
class Player final : public Engine::Component, public IKillable {
public:
    static constexpr float kBodyRadius = 0.25f;
    /// A weaker aim counts as slack.
    static constexpr float kPullMin = 0.05f;

    Player();

    /// Inside a blaster.
    bool IsHidden() const { return _isHidden; }
    bool IsDead() const override { return _isDead; }
    /// In the pool.
    bool IsInFloor() const { return _isInFloor; }
    bool IsInExit() const { return _isInExit; }
    bool IsInCheckpoint() const { return _isInCheckpoint; }
    /// It has finished changing shape in the exit.
    bool HasMetamorphed() const { return _hasMetamorphed; }
    /// The run has begun. Falling back into the pool undoes it.
    bool HasJumped() const { return _hasJumped; }
    void SetHasJumped(bool jumped) { _hasJumped = jumped; }
    /// It holds a token.
    bool HasDoubleJump() const { return _hasDoubleJump; }
    /// The last jump was a blaster's shot or a double jump, or something has bounced it since.
    bool DidUseJumpBoost() const { return _didUseJumpBoost; }
    bool CanJump() const;
    bool CanDoubleJump() const;

    Engine::RigidBody* rigidBody() const { return _rigidBody; }
    Jumper* jumper() const { return _jumper; }
    /// As drawn.
    Engine::Vec2 position() const { return transform().position2D(); }
    Engine::Vec2 startPosition() const { return _startPosition; }
    void setStartPosition(Engine::Vec2 position) { _startPosition = position; }
    /// On the pool's surface.
    Engine::Vec2 spawnPosition() const { return _spawnPosition; }
    /// The strength of the aim as shown, from 0 to about 1.
    float pull() const { return _pull; }
    /// The way that it would jump.
    Engine::Vec2 pullDir() const { return _pullDir; }

    /// Once a frame while it lives. Its eye looks for the next hold among `spawned`.
    void Step(std::span<const Engine::Handle<AbstractElement>> spawned);
    /// `showDir` stretches a tail out of the body.
    void SetPull(bool showDir, float amount, Engine::Vec2 dir);
    void SetPull(bool showDir, float amount) { SetPull(showDir, amount, _pullDir); }
    void Jump(Engine::Vec2 force, bool usingBoost);
    void Kill(Engine::SceneObject& killer) override;
    /// A blaster has swallowed it.
    void DisableJump();

    /// As if in the pool, at `position`. Without `clearAll` it stays visible and keeps its run and its token.
    void ResetPlayer(bool clearAll, Engine::Vec2 position);
    /// Hangs it on a hold at once, silently.
    void MoveTo(IGrabbable& grabbable);
    /// Hides it, and lets it swell back after `delay` seconds.
    void Reveal(float delay);
    void SetCheckpointsActive(bool active) { _checkpointsActive = active; }
    void SetTheme(const Level::LevelTheme& theme);
    /// The colours of a band that it enters, without disturbing the eye.
    void SetColours(const Level::LevelTheme& theme);

    /// With a null hold, the body's position and the force.
    Engine::Event<Player&, IGrabbable*, Engine::Vec2, Engine::Vec2> EventJump;
    Engine::Event<Player&> EventReachedExit;
    Engine::Event<Player&> EventInFloor;
    Engine::Event<Player&> EventMetamorph;
    /// With the killer.
    Engine::Event<Player&, Engine::SceneObject&> EventDead;
    /// With the point of contact.
    Engine::Event<Player&, Engine::Vec2> EventTouchedWall;

private:
    void OnWake() override;
    void OnStart() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnCollisionEnter(const Engine::Collision& collision) override;

    static void PlaySound(std::string_view key, float delay = 0.0f);
    void ShowBody(bool shown);
    void PlaceBody();
    void EnterFloor();
    void Idle();
    Engine::Vec2 LookDirection(std::span<const Engine::Handle<AbstractElement>> spawned) const;
    std::string_view PrepareJump();
    Engine::Routine RoutineReveal(float delay);

    void HandleGrabbed(Jumper& sender, IGrabbable* point, bool forced);
    std::string_view GrabSound(const IGrabbable* point) const;
    bool IsActiveCheckpoint(const IGrabbable* point) const;
    bool IsBesideSoftWall() const;

    Engine::Routine RoutineDelayReachedExit();
    void ReachedExit();
    void HandleMetamorph();
    void HandleMetamorph2();
    void StepSwim();
    Engine::Routine RoutineSwim();

    Engine::Vec2 _spawnPosition{0.0f};
    Engine::Handle<PlayerEyeball> _eyeball;
    Engine::Handle<PlayerMorph> _morph;

    Engine::Handle<Engine::RigidBody> _rigidBody;
    Engine::Handle<Jumper> _jumper;
    Engine::Vec2 _startPosition{0.0f};
    float _startDrag = 0.0f;
    float _startGravity = 0.0f;
    int _layerWall = 0;
    int _layerBounce = 0;

    bool _isHidden = false;
    bool _isDead = false;
    bool _isInFloor = false;
    bool _isInExit = false;
    bool _isInCheckpoint = false;
    bool _hasMetamorphed = false;
    bool _hasJumped = false;
    bool _hasDoubleJump = false;
    bool _didUseJumpBoost = false;
    bool _hasGrabbed = false;  ///< Since it left the pool.
    bool _checkpointsActive = false;

    MetaballCircle _ballBody;
    MetaballCircle _ballTail1;
    float _pull = 0.0f;
    float _targetPull = 0.0f;
    Engine::Vec2 _pullDir{0.0f};
    bool _showDir = false;
    double _lastIdleTime = 0.0;

    float _exitCenter = 0.0f;
    double _metamorphEndTime = 0.0;
    Engine::RoutineHandle _swimStroke;

    BOOST_DESCRIBE_CLASS(Player, (Component), (), (), (_spawnPosition, _eyeball, _morph))
};

}
