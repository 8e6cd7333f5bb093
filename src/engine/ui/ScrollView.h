#pragma once

#include "engine/ui/Pointer.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

/// Lets a finger or the mouse wheel move a taller child up and down inside this object's rectangle. The content glides
/// on after a flick, and gives a little at its ends before it springs back. It runs on the unscaled clock.
class ScrollView final : public Component, public IPressHandler, public IDragHandler, public IScrollHandler {
public:
    /// 1 at the top and 0 at the bottom, and beyond those while it gives. Content that fits is always at the top.
    float verticalPosition() const;
    void setVerticalPosition(float position);

private:
    void OnPointerDown(const PointerEvent&) override { _velocity = 0.0f; }
    void OnBeginDrag(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void OnEndDrag(const PointerEvent&) override { _dragging = false; }
    void OnScroll(const PointerEvent& pointer, float notches) override;
    void OnLateUpdate() override;

    /// How far the content has moved up, and how far it can.
    float Offset() const { return _content->anchoredPosition().y; }
    float Range() const;
    float FingerHeight(const PointerEvent& pointer) const;

    Handle<RectTransform> _content;  ///< Anchored to the top, with its pivot there.

    float _grabOffset = 0.0f;  ///< The offset less the finger's height.
    float _velocity = 0.0f;
    bool _dragging = false;

    BOOST_DESCRIBE_CLASS(ScrollView, (Component), (), (), (_content))
};

}
