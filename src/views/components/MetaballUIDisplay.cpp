/*
 * Measures a circle from its transform and keeps it registered with the canvas while it is
 * enabled.
 */
#include "views/components/MetaballUIDisplay.h"

#include "engine/data/Register.h"
#include "engine/ui/RectTransform.h"

namespace Pelmo::View::Components {

using namespace Engine;

ENGINE_REGISTER(MetaballUIDisplay, "MetaballUIDisplay");

float MetaballUIDisplay::radius() const {
    const Rect rect = RectTransform::Of(transform());
    const Affine& matrix = transform().matrix();
    // By the axes' lengths, so that a circle on a turning parent keeps its size.
    return std::min(rect.width, rect.height) * 0.5f * std::min(glm::length(matrix.xAxis), glm::length(matrix.yAxis));
}

Rect MetaballUIDisplay::GetSmoothedBounds(float smooth, float radius) const {
    const Affine& matrix = transform().matrix();
    // The drift is in the object's own units, so the axis length scales it to pixels. A radius of
    // 50 and a smooth of 2.2 give a square 220 wide.
    return Rect::FromCenter(matrix.origin + Drift() * glm::length(matrix.xAxis), Vec2(2.0f * smooth * radius));
}

void MetaballUIDisplay::OnEnable() {
    AbstractDrifter::OnEnable();
    AddToRenderer();
}

void MetaballUIDisplay::AddToRenderer() {
    // Tried on enable and again on start, because the canvas may not have been there the first
    // time.
    if (!_renderer) _renderer = MetaballUICanvas::instance;
    if (_renderer) _renderer->Add(*this);
}

void MetaballUIDisplay::RemoveFromRenderer() {
    if (_renderer) _renderer->Remove(*this);
    _renderer = nullptr;
}

}
