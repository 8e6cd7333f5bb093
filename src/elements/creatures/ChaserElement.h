#pragma once

#include <optional>

#include "elements/creatures/HoppingCreature.h"

namespace Engine {
class SkeletonAnimation;
class Template;
struct CastHit;
}

namespace Pelmo::Game {
class ThemeRenderer;
}

namespace Pelmo::Game::Elements {

class ChaserStickyPad;

/// A deadly creature that sleeps on a pad of its own until the player climbs past, and then hops after it from hold to
/// hold. It gives up when it is outrun, and when it finds itself above the player: then it leaps to a wall and sleeps.
class ChaserElement final : public HoppingCreature {
public:
    /// Whether that is a chaser's jumper.
    static bool Owns(const Jumper* jumper);

    bool IsChasing() const { return _isChasing; }
    ChaserStickyPad* stickyPad() const;

    void ToggleChasing(bool chasing);
    /// Falls asleep, and does not wake while the player is at or above `blockY`; with `endLoop`, never.
    void StopChasing(bool endLoop, float blockY);

    void SetTransform(const Level::TransformProperties& properties) override;
    void SetTheme(const Level::LevelTheme& theme) override;
    bool CanRemove() const override { return IsDead() || !_startedChasing; }
    void Kill(Engine::SceneObject& killer) override;

private:
    void OnSpawn() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Live(float deltaTime) override;
    void OnGrabbed(IGrabbable& hold, bool placed) override;
    Level::ThemeGroup eyeGroup() const override { return Level::ThemeGroup::ChaserEyeball; }

    Engine::Routine RoutineJump();
    Engine::Routine RoutineRest(float seconds);
    float GetJumpDelay(float playerDistance) const;
    void Chase();
    IGrabbable* ChooseHold() const;

    void JumpToWall();
    std::optional<Engine::CastHit> ChooseWall() const;
    void HandleAttachedToWall();
    void PlacePad(Engine::Vec2 position, float rotation, bool atOnce);

    void PlayMood();
    template <class Hold>
    bool Holds() const;

    bool _canOutrun = true;
    float _jumpDelayDistance = 4.0f;  ///< From this far behind the player it rests least.
    float _chaseDistance = 1.0f;      ///< The player wakes it from nearer than this.
    Engine::LayerMask _wallJumpLayers;
    Engine::LayerMask _wallJumpAvoidLayers;
    Engine::Handle<Engine::Template> _templateStickyPad;
    Engine::Handle<Engine::SkeletonAnimation> _spines;
    Engine::Handle<ThemeRenderer> _themeRenderer;

    Engine::Handle<ChaserStickyPad> _stickyPad;
    Engine::Handle<IGrabbable> _target;  ///< What the player held when it woke.
    Engine::RoutineHandle _routineJump;
    Engine::Vec2 _lastPlayerDirection{0.0f};
    float _blockY = Engine::kMaxFloat;
    bool _isChasing = false;
    bool _startedChasing = false;
    bool _isJumpingToWall = false;

    PELMO_DYNAMIC_FIELDS(HoppingCreature, _canOutrun)
    BOOST_DESCRIBE_CLASS(ChaserElement, (HoppingCreature), (), (),
                         (_canOutrun, _jumpDelayDistance, _chaseDistance, _wallJumpLayers, _wallJumpAvoidLayers,
                          _templateStickyPad, _spines, _themeRenderer))
};

}
