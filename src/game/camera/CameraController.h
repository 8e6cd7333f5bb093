#pragma once

#include <functional>

#include "engine/scene/Transform.h"
#include "engine/scene/Tween.h"
#include "game/camera/ICameraState.h"

namespace Engine {
class Camera;
}

namespace Pelmo::Game {

class Player;

namespace Level {
class LevelSpawner;
}

/// Drives the camera on its object: follows the player smoothly, never lets it out of view, and blends between the
/// framings that elements enter and exit. It also makes the scripted moves at the end of a run. With no player, as on
/// the map, it only keeps the zoom and the view's rectangle.
class CameraController final : public Engine::Component {
public:
    /// A narrower screen zooms out, to show the same width as this one.
    static constexpr float kTargetAspect = 9.0f / 16.0f;

    Engine::Camera* managedCamera() const { return _camera; }
    /// What is in view, relative to the camera's position.
    const Engine::Rect& cameraRect() const { return _cameraRect; }
    /// What is in view, in the world.
    Engine::Rect worldRect() const;
    bool IsOffscreen(Engine::Vec2 point) const { return !worldRect().Contains(point); }
    bool IsOffscreen(const Engine::Rect& rect) const { return !worldRect().Overlaps(rect); }
    /// Multiplies a length in the world so that it covers the same part of the screen at any zoom.
    float fixedWorldScale() const;
    Engine::Vec2 edgeLimits() const { return _edgeLimits; }

    CameraState defaultState() const { return _defaultState; }
    /// The framing in force or being blended to, and the one before it. One that is gone reads as the default.
    const ICameraState& activeState() const { return _activeState ? *_activeState : _defaultState; }
    const ICameraState& lastState() const { return _blendState ? *_blendState : _defaultState; }
    bool IsStateInUse(const ICameraState& state) const { return &state == _activeState || &state == _blendState; }
    /// Refused while the state is active, the active one blocks or the player is dead. Force overrules that, and cuts.
    bool EnterState(const ICameraState& state, bool force);
    /// Blends back to the framing before, if this is the active one and the player lives.
    void ExitState(const ICameraState& state);
    void SetActiveState(const ICameraState& state, bool force);
    /// The blended framing.
    void Sample(float& zoom, float& xOffset, float& yOffset) const;

    /// Ends every move and cuts to the point, framed by `resetState` or else by default.
    void ResetPosition(Engine::Vec2 targetPosition, const ICameraState* resetState);
    /// It comes to rest on its last target, with the framing that it has now, until the next reset.
    void Lock();
    /// Where it is heading.
    Engine::Vec2 GetCameraFocusPosition() const;

    /// Glides back to the level's start and its default framing.
    void MoveToStart(float time, float delay, std::function<void()> onComplete);
    /// With `holdPosition` it stays there until `ReleasePosition`.
    void MoveToY(float time, float y, Engine::Ease ease, bool holdPosition, bool ignoreTimescale);
    void ReleasePosition() { _positionLocked = false; }
    /// Completes a glide or a `MoveToY` at once.
    void CancelMoveTo();
    /// Climbs to `y` at the speed that would take `time`, gathering it for `easeTime` and shedding it for four times
    /// that.
    void MoveToYSequence(float time, float easeTime, float y);

    float GetOrthoSize(float zoom) const;
    void UpdateZoom();
    void UpdateRect();
    /// How far above a point the camera must be for it to show `bottomOffset` of the way up the view.
    static float CalculateOffset(float orthoSize, float bottomOffset) {
        return orthoSize * (1.0f - 2.0f * bottomOffset);
    }

private:
    void OnWake() override;
    void OnLateUpdate() override;
    /// Before whatever streams or draws by the camera's position.
    int executionOrder() const override { return -10; }

    bool IsPlayerAlive() const;
    Engine::Vec2 Frame(float followedY, float lockedX, float yOffset) const;
    Engine::Vec2 KeepInView(Engine::Vec2 position, Engine::Vec2 player) const;
    void StopMoves();
    Engine::Routine RoutineMoveSequence(float totalTime, float easeTime, float y);

    Engine::Handle<Player> _player;
    Engine::Handle<Level::LevelSpawner> _spawner;
    Engine::Vec2 _edgeLimits{0.35f, 0.45f};  ///< The player keeps this far inside the view.
    float _cameraSpeed = 5.0f;               ///< A smooth time in seconds: larger is slower.
    float _blendTime = 0.4f;
    Engine::Ease _blendEase = Engine::Ease::Linear;
    CameraState _defaultState;

    Engine::Handle<Engine::Camera> _camera;
    Engine::Rect _cameraRect;
    Engine::Handle<const ICameraState> _activeState;
    Engine::Handle<const ICameraState> _blendState;
    float _blendAmount = 1.0f;
    Engine::Tween _blendTween;
    Engine::Tween _moveTween;
    Engine::Tween _zoomTween;
    bool _locked = false;
    bool _positionLocked = false;  ///< A scripted move owns the position.
    Engine::Vec2 _targetPosition{0.0f};
    Engine::Vec2 _velocity{0.0f};

    BOOST_DESCRIBE_CLASS(CameraController, (Component), (), (),
                         (_player, _spawner, _edgeLimits, _cameraSpeed, _blendTime, _blendEase, _defaultState))
};

}
