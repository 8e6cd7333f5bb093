#pragma once

#include "engine/scene/Tween.h"
#include "game/camera/ICameraState.h"
#include "game/level/AbstractElement.h"

namespace Pelmo::Game::Elements {

/// A zone with a framing of its own. It takes the camera and glides from the framing that it had; when the player
/// leaves, it glides back to that one before it hands the camera back, so neither handover shows.
class CameraStateElement final : public AbstractElement, public ICameraState {
public:
    float zoom() const override { return Engine::Lerp(_start.zoom(), _end.zoom(), _blendAmount); }
    bool IsXLocked() const override { return _end.IsXLocked(); }
    float xPosition() const override;
    float yOffset() const override { return Engine::Lerp(_start.yOffset(), _end.yOffset(), _blendAmount); }
    void ChangeYOffset(float target, float replace) override;

    /// Not while it glides, nor while the camera may still go back to it: a pool would hand this object to another
    /// zone, whose framing the camera would then take for the one that it had.
    bool CanRemove() const override;

private:
    void OnSpawn() override;
    void OnDisable() override { _glide.Kill(); }
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    CameraState OwnFraming() const { return {_zoom, _isXLocked, _xPosition, _yOffset}; }
    void Glide(const ICameraState& from, const ICameraState& to);

    float _transitionTime = 2.0f;
    float _zoom = 5.0f;
    bool _isXLocked = true;
    float _xPosition = 0.0f;
    float _yOffset = 0.3f;

    CameraState _start;
    CameraState _end;
    float _blendAmount = 0.0f;
    Engine::Tween _glide;

    PELMO_DYNAMIC_FIELDS(AbstractElement, _transitionTime, _zoom, _isXLocked, _xPosition, _yOffset)
    BOOST_DESCRIBE_CLASS(CameraStateElement, (AbstractElement), (), (), ())
};

}
