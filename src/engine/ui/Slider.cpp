/*
 * Maps a press or drag to a share of the track's width, and places the fill and handle from it.
 */
#include "engine/ui/Slider.h"

#include "engine/data/Register.h"

namespace Engine {

ENGINE_REGISTER(Slider, "Slider");

void Slider::setValue(float value) {
    // Both sides are clamped, so pushing on past an end raises no second event.
    if (std::exchange(_value, Clamp01(value)) != Clamp01(value)) onValueChanged(_value);
}

void Slider::UpdateLayout() {
    const float x = _track->rect().width * _value;
    _filled->SetInsetAndSizeFromParentEdge(Edge::Left, 0.0f, x);
    _handle->setAnchoredX(x);
}

void Slider::OnDrag(const PointerEvent& pointer) {
    if (!interactable()) return;
    const Rect track = _track->rect();
    setValue(InverseLerp(track.xMin(), track.xMax(), _track->transform().InverseTransformPoint(pointer.position).x));
}

}
