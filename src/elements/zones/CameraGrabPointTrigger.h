#pragma once

#include "game/camera/ICameraState.h"
#include "game/level/AbstractElement.h"
#include "game/level/ElementContracts.h"

namespace Pelmo::Game::Elements {

/// Ties two framings to a hold: one while the player hangs on it, and one from shortly after it lets go until
/// something else takes the camera.
class CameraGrabPointTrigger final : public AbstractElement, public ICameraState, public IRequiresUpdate {
public:
    float zoom() const override { return _showsGrabbed ? _grabbedZoom : _exitZoom; }
    bool IsXLocked() const override { return true; }
    float xPosition() const override { return _showsGrabbed ? _grabbedXOffset : _exitXOffset; }
    float yOffset() const override { return _showsGrabbed ? _grabbedYOffset : _exitYOffset; }
    void ChangeYOffset(float target, float replace) override;

    void Step(float deltaTime, float maxY) override;
    bool CanRemove() const override { return true; }

private:
    void OnSpawn() override;

    Level::ElementReference _target;
    float _grabbedZoom = 5.0f;
    float _exitZoom = 5.0f;
    float _grabbedXOffset = 0.0f;
    float _exitXOffset = 0.0f;
    float _grabbedYOffset = 0.3f;
    float _exitYOffset = 0.3f;

    Engine::Handle<IGrabbable> _targetGrabbable;
    bool _showsGrabbed = false;
    bool _wasGrabbed = false;  ///< The camera was asked for during this hold.
    float _releaseTime = 0.0f;

    PELMO_DYNAMIC_FIELDS(AbstractElement, _target, _grabbedZoom, _exitZoom, _grabbedXOffset, _exitXOffset,
                         _grabbedYOffset, _exitYOffset)
    BOOST_DESCRIBE_CLASS(CameraGrabPointTrigger, (AbstractElement), (), (), ())
};

}
