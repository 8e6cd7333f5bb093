#include "engine/ui/ScrollView.h"

#include "engine/data/Register.h"

namespace Engine {

ENGINE_REGISTER(ScrollView, "ScrollView");

namespace {

/// The share of the finger's movement that the content follows beyond an end.
constexpr float kGive = 0.35f;
/// How far a notch of the mouse wheel moves the content, as a share of the view's height.
constexpr float kWheelStep = 0.2f;

// Rates of exponential decay, per second.
constexpr float kVelocitySmoothing = 20.0f;
constexpr float kGlideFriction = 2.5f;
constexpr float kOvershootFriction = 30.0f;
constexpr float kSpringBack = 12.0f;

float Remaining(float rate) {
    return std::exp(-rate * Time::unscaledDeltaTime());
}

}

float ScrollView::verticalPosition() const {
    return Range() > 0.0f ? 1.0f - Offset() / Range() : 1.0f;
}

void ScrollView::setVerticalPosition(float position) {
    _velocity = 0.0f;
    _content->setAnchoredY((1.0f - position) * Range());
}

float ScrollView::Range() const {
    return std::max(0.0f, _content->rect().height - _content->parentRect().height);
}

float ScrollView::FingerHeight(const PointerEvent& pointer) const {
    return transform().InverseTransformPoint(pointer.position).y;
}

void ScrollView::OnBeginDrag(const PointerEvent& pointer) {
    _dragging = true;
    const float inside = Clamp(Offset(), 0.0f, Range());
    _grabOffset = inside + (Offset() - inside) / kGive - FingerHeight(pointer);
}

void ScrollView::OnDrag(const PointerEvent& pointer) {
    const float wanted = _grabOffset + FingerHeight(pointer);
    const float offset = Lerp(Clamp(wanted, 0.0f, Range()), wanted, kGive);
    if (Time::unscaledDeltaTime() > 0.0f) {
        _velocity = Lerp((offset - Offset()) / Time::unscaledDeltaTime(), _velocity, Remaining(kVelocitySmoothing));
    }
    _content->setAnchoredY(offset);
}

void ScrollView::OnScroll(const PointerEvent&, float notches) {
    if (_dragging) return;
    _velocity = 0.0f;
    const float step = kWheelStep * RectTransform::Of(transform()).height;
    const float wanted = Offset() - notches * step;
    const float inside = Clamp(wanted, 0.0f, Range());
    // However fast the wheel spins, the content gives a step at most.
    _content->setAnchoredY(inside + Clamp((wanted - inside) * kGive, -step, step));
}

void ScrollView::OnLateUpdate() {
    if (_dragging) return;
    const float offset = Offset() + _velocity * Time::unscaledDeltaTime();
    const float inside = Clamp(offset, 0.0f, Range());
    _velocity *= Remaining(offset == inside ? kGlideFriction : kOvershootFriction);
    _content->setAnchoredY(Lerp(inside, offset, Remaining(kSpringBack)));
}

}
