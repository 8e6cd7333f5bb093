#pragma once

#include "elements/zones/AbstractStripElement.h"
#include "game/camera/ICameraState.h"

namespace Pelmo::Game::Elements {

/// A strip along which the camera's framing blends from one set of values to another. It keeps the camera after the
/// player has left, until something else takes it.
class CameraBlendElement final : public AbstractStripElement, public ICameraState {
public:
    CameraBlendElement() : AbstractStripElement(1.5f) {}

    /// The framing at a fraction of the strip.
    void Sample(float delta, float& x, float& zoom, float& y) const;

    float zoom() const override { return Engine::Lerp(_startZoom, _endZoom, delta()); }
    bool IsXLocked() const override { return true; }
    float xPosition() const override { return Engine::Lerp(_startXOffset, _endXOffset, delta()); }
    float yOffset() const override { return Engine::Lerp(_startYOffset, _endYOffset, delta()); }
    void ChangeYOffset(float target, float replace) override;

    bool CanRemove() const override;

private:
    void OnPlayerInside(bool entering) override;

    float _startZoom = 5.0f;
    float _endZoom = 5.0f;
    float _startXOffset = 0.0f;
    float _endXOffset = 0.0f;
    float _startYOffset = 0.3f;
    float _endYOffset = 0.3f;

    PELMO_DYNAMIC_FIELDS(AbstractStripElement, _startZoom, _endZoom, _startXOffset, _endXOffset, _startYOffset,
                         _endYOffset)
    BOOST_DESCRIBE_CLASS(CameraBlendElement, (AbstractStripElement), (), (), ())
};

}
