/*
 * Puts a component's circle on the shared canvas and takes it off again. Enabling twice is
 * harmless, as the canvas ignores a circle it already holds.
 */
#include "render/metaballs/MetaballCircleDisplay.h"

#include "engine/data/Register.h"
#include "render/metaballs/MetaballCanvas.h"

namespace Pelmo::Game {

ENGINE_REGISTER(MetaballCircleDisplay, "MetaballCircleDisplay");

float MetaballCircleDisplay::radius() const {
    // The length ignores rotation: an x axis of (0, 2) turns 0.5 into 1.
    return _useScale ? glm::length(transform().matrix().xAxis * _radius) : _radius;
}

Engine::Rect MetaballCircleDisplay::bounds() const {
    return Engine::Rect::FromCenter(transform().position2D(), Engine::Vec2(2.0f * radius() * _radiusScale));
}

void MetaballCircleDisplay::OnEnable() {
    if (MetaballCanvas* canvas = MetaballCanvas::instance()) canvas->Add(*this);
}

void MetaballCircleDisplay::OnDisable() {
    if (MetaballCanvas* canvas = MetaballCanvas::instance()) canvas->Remove(*this);
}

}
