#pragma once

#include "elements/kit/AbstractPointBasedElement.h"

namespace Pelmo::Game::Elements {

/// A strip along which the camera's framing blends from one set of values to another.
class CameraBlendElement final : public AbstractPointBasedElement {
public:
    /// The framing at a fraction of the strip.
    void Sample(float delta, float& x, float& zoom, float& y) const {
        x = Engine::Lerp(_startXOffset, _endXOffset, delta);
        zoom = Engine::Lerp(_startZoom, _endZoom, delta);
        y = Engine::Lerp(_startYOffset, _endYOffset, delta);
    }

private:
    float _startZoom = 5.0f;
    float _endZoom = 5.0f;
    float _startXOffset = 0.0f;
    float _endXOffset = 0.0f;
    float _startYOffset = 0.3f;
    float _endYOffset = 0.3f;

    PELMO_DYNAMIC_FIELDS(AbstractPointBasedElement, _startZoom, _endZoom, _startXOffset, _endXOffset, _startYOffset,
                         _endYOffset)
};

}
