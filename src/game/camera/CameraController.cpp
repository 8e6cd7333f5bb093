/*
 * Each follow step sets the zoom from two blended framings, derives the view rectangle from it,
 * works out a target from the player's height and eases the transform toward that target. The
 * order matters, because the target's offset is read from the rectangle's height. Entering or
 * leaving a framing swaps the two stored states and restarts one blend amount, which zoom, x
 * position and y offset share. Scripted moves write the transform themselves, and the follow step
 * stands aside while a move tween is active or `_positionLocked` is set.
 */
#include "game/camera/CameraController.h"

#include "engine/core/SmoothDamp.h"
#include "engine/data/Register.h"
#include "engine/graphics/Camera.h"
#include "game/level/LevelData.h"
#include "game/level/LevelSpawner.h"
#include "game/player/Jumper.h"
#include "game/player/Player.h"

namespace Pelmo::Game {

using namespace Engine;

ENGINE_REGISTER(CameraController, "CameraController");

namespace {

constexpr float kUnitScaleSize = 6.0f;  ///< The orthographic size at which `fixedWorldScale` is 1.
constexpr float kEaseOutRatio = 4.0f;
constexpr float kStoppedSpeed = 0.0001f;

}

Rect CameraController::worldRect() const {
    return Rect::FromCenter(transform().position2D(), _cameraRect.size());
}

float CameraController::fixedWorldScale() const {
    return _camera->orthographicSize() / kUnitScaleSize;
}

bool CameraController::EnterState(const ICameraState& state, bool force) {
    if (!force && (&state == _activeState || (_player && _player->IsDead()) || activeState().IsBlocking()))
        return false;
    SetActiveState(state, force);
    return true;
}

void CameraController::ExitState(const ICameraState& state) {
    if (&state == _activeState && IsPlayerAlive()) SetActiveState(lastState(), false);
}

void CameraController::SetActiveState(const ICameraState& state, bool force) {
    // The framing that was active becomes the one blended from, which is also where `ExitState`
    // goes back to. A forced change puts the amount at 1, where the old framing has no weight.
    _blendState = std::exchange(_activeState, &state);
    _blendTween.Kill();
    _blendAmount = force ? 1.0f : 0.0f;
    if (force) {
        _velocity = Vec2(0.0f);
    } else {
        _blendTween = Tween::Field(this, _blendAmount, 1.0f, _blendTime).SetEase(_blendEase);
    }
    UpdateRect();
}

void CameraController::Sample(float& zoom, float& xOffset, float& yOffset) const {
    zoom = Lerp(lastState().zoom(), activeState().zoom(), _blendAmount);
    xOffset = Lerp(lastState().xPosition(), activeState().xPosition(), _blendAmount);
    yOffset = Lerp(lastState().yOffset(), activeState().yOffset(), _blendAmount);
}

void CameraController::ResetPosition(Vec2 targetPosition, const ICameraState* resetState) {
    StopMoves();
    _locked = _positionLocked = false;
    // Cleared first so that `SetActiveState` records no earlier framing, and `lastState` then
    // reads as the default.
    _activeState = nullptr;
    SetActiveState(resetState ? *resetState : _defaultState, true);
    // Must come before `Frame`, which takes half the rectangle's height as the orthographic size.
    UpdateZoom();
    _targetPosition = Frame(targetPosition.y, activeState().xPosition(), activeState().yOffset());
    transform().setPosition(_targetPosition);
}

void CameraController::Lock() {
    Tween::KillAll(this);
    _locked = true;
}

Vec2 CameraController::GetCameraFocusPosition() const {
    if (_locked) return _targetPosition;
    float followedY = _targetPosition.y;
    if (IsPlayerAlive()) {
        // The hold is steadier than the body that swings on it.
        const Jumper& jumper = *_player->jumper();
        const IGrabbable* hold = jumper.CanJump() ? jumper.grabbed() : nullptr;
        followedY = hold ? hold->jumpFromPosition().y : _player->position().y;
    }
    float zoom = 0.0f;
    float xPosition = 0.0f;
    float yOffset = 0.0f;
    Sample(zoom, xPosition, yOffset);
    return Frame(followedY, xPosition, yOffset);
}

void CameraController::MoveToStart(float time, float delay, std::function<void()> onComplete) {
    StopMoves();
    const float size = GetOrthoSize(_defaultState.zoom());
    _zoomTween = Tween::To(
                     this, [this] { return _camera->orthographicSize(); },
                     [this](float value) { _camera->setOrthographicSize(value); }, size, time)
                     .SetEase(Ease::InOutQuad)
                     .SetDelay(delay);

    const Vec2 start(_defaultState.xPosition(),
                     _player->startPosition().y + CalculateOffset(size, _defaultState.yOffset()));
    // The follow step returns early while this tween is active, so the tween refreshes the
    // rectangle itself as the zoom changes.
    _moveTween = Tween::Move(transform(), start, time)
                     .SetEase(Ease::InOutQuad)
                     .SetDelay(delay)
                     .OnUpdate([this] { UpdateRect(); })
                     .OnComplete([this, start, onComplete = std::move(onComplete)] {
                         _targetPosition = start;
                         SetActiveState(_defaultState, true);
                         if (onComplete) onComplete();
                     });
}

void CameraController::MoveToY(float time, float y, Ease ease, bool holdPosition, bool ignoreTimescale) {
    StopMoves();
    _positionLocked = true;
    const Vec2 from = transform().position2D();
    // If `ReleasePosition` is called during the move, completion does not lock the position again,
    // whatever `holdPosition` says.
    _moveTween = Tween::Move(transform(), {from.x, y}, time)
                     .SetEase(ease)
                     .SetUnscaled(ignoreTimescale)
                     .OnComplete([this, holdPosition] { _positionLocked = _positionLocked && holdPosition; });
}

void CameraController::CancelMoveTo() {
    _zoomTween.Kill();
    _moveTween.Complete();
}

void CameraController::MoveToYSequence(float time, float easeTime, float y) {
    StopMoves();
    // A climb that `StopMoves` cut short never reaches the line that clears its lock, so it is
    // cleared here, even when no new climb follows.
    _positionLocked = false;
    if (time > 0.0f && y > transform().position().y) StartRoutine(RoutineMoveSequence(time, easeTime, y));
}

float CameraController::GetOrthoSize(float zoom) const {
    // At an aspect of 0.45, a zoom of 6 becomes 6 * 0.5625 / 0.45 = 7.5, and half the width stays
    // 3.375. On a screen wider than the target the zoom itself is larger and wins.
    return std::max(zoom, zoom * kTargetAspect / _camera->aspect());
}

void CameraController::UpdateZoom() {
    _camera->setOrthographicSize(GetOrthoSize(Lerp(lastState().zoom(), activeState().zoom(), _blendAmount)));
    UpdateRect();
}

void CameraController::UpdateRect() {
    _cameraRect = Rect::FromCenter(Vec2(0.0f), 2.0f * _camera->orthographicSize() * Vec2(_camera->aspect(), 1.0f));
}

void CameraController::OnWake() {
    _camera = &RequireComponent<Camera>();
    UpdateRect();
}

void CameraController::OnLateUpdate() {
    if (!_player || !_spawner || !_spawner->IsSetup() || _positionLocked || _moveTween.IsActive()) return;
    UpdateZoom();
    _targetPosition = GetCameraFocusPosition();
    Vec2 position = SmoothDamp(transform().position2D(), _targetPosition, _velocity, _cameraSpeed, Time::deltaTime());
    // The limit comes after the damping, which can lag behind a fast player. Without it the player
    // could leave the view until the camera caught up.
    if (!_locked && !_player->IsDead() && !_player->IsInExit() && !_player->IsInFloor()) {
        position = KeepInView(position, _player->position());
    }
    transform().setPosition(position);
}

bool CameraController::IsPlayerAlive() const {
    return _player && !_player->IsDead();
}

/// Where the camera belongs for a point at that height, between the level's start and its exit.
Vec2 CameraController::Frame(float followedY, float lockedX, float yOffset) const {
    // With an orthographic size of 8 and a `yOffset` of 0.25 the offset is 8 * (1 - 0.5) = 4, so a
    // player at height 10 puts the camera at 14. The lower bound gets the same offset, so the
    // camera does not sink below its framing of the start.
    const float offset = CalculateOffset(_cameraRect.height * 0.5f, yOffset);
    const Level::LevelData* level = _spawner ? _spawner->level() : nullptr;
    const float lowest = (_player ? _player->startPosition().y : followedY) + offset;
    const float y = Clamp(followedY + offset, lowest, level ? level->cameraExitYLock() : kMaxFloat);
    if (activeState().IsXLocked()) return {lockedX, y};
    return {IsPlayerAlive() ? _player->position().x : transform().position().x, y};
}

Vec2 CameraController::KeepInView(Vec2 position, Vec2 player) const {
    const Vec2 reach = _cameraRect.size() * 0.5f - _edgeLimits;
    // Each term is zero unless the player is past that edge, and then it is the excess. With the
    // camera at x 5 and a reach of 3, a player at 1 gives 5 - 3 - 1 = 1 and moves it to 4, while
    // one at 10 gives 5 + 3 - 10 = -2 and moves it to 7.
    return position - glm::max(position - reach - player, 0.0f) - glm::min(position + reach - player, 0.0f);
}

void CameraController::StopMoves() {
    _moveTween.Kill();
    _zoomTween.Kill();
    StopAllRoutines();
    _velocity = Vec2(0.0f);
}

Routine CameraController::RoutineMoveSequence(float totalTime, float easeTime, float y) {
    _positionLocked = true;
    Vec2 position = transform().position2D();
    const float startY = position.y;
    const float cruiseSpeed = (y - startY) / totalTime;
    const float easeOutTime = kEaseOutRatio * easeTime;
    const double startTime = Time::time();

    for (bool cruising = false;;) {
        co_await NextFrame();
        const auto t = static_cast<float>(Time::time() - startTime);
        float speed = cruiseSpeed;
        if (t < easeTime) {
            speed *= Evaluate(Ease::InQuad, t / easeTime);
        } else if (t >= totalTime - easeOutTime) {
            // Without an ease time the progress is taken as 1, which avoids a division by zero and
            // brings the speed to 0, ending the climb.
            speed *= 1.0f - Evaluate(Ease::OutQuad, easeOutTime > 0.0f ? 1.0f + (t - totalTime) / easeOutTime : 1.0f);
            if (speed < kStoppedSpeed) break;
        } else if (!std::exchange(cruising, true)) {
            // Slowing down covers four times the way that speeding up did: the cruise is what remains.
            const float eased = (1.0f + kEaseOutRatio) * (position.y - startY);
            // Done once, on the first cruising frame, from the way really covered so far. To climb
            // 30 in 10 seconds the speed is 3; if easing in for 1 second covered 1, both eases
            // take 5, and the total becomes 1 + 4 + 25 / 3, about 13.3 seconds.
            totalTime = easeTime + easeOutTime + (y - startY - eased) / cruiseSpeed;
        }
        position.y += speed * Time::deltaTime();
        transform().setPosition(position);
    }
    _positionLocked = false;
}

}
