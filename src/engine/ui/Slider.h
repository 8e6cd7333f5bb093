#pragma once

#include "engine/ui/Pointer.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

/// A value from 0 at the left end of its track to 1 at the right, set by touching or dragging.
class Slider final : public Pressable, public IPressHandler, public IDragHandler, public ILayout {
public:
    float value() const { return _value; }
    /// Clamped. Raises `onValueChanged` when it is a change.
    void setValue(float value);

    void UpdateLayout() override;

    Event<float> onValueChanged;

private:
    void OnPointerDown(const PointerEvent& pointer) override { OnDrag(pointer); }
    void OnDrag(const PointerEvent& pointer) override;

    float _value = 0.0f;
    Handle<RectTransform> _track;   ///< The handle's way; the parent of the other two.
    Handle<RectTransform> _filled;  ///< Stretched from the left end to the handle.
    Handle<RectTransform> _handle;  ///< Anchored to the left.

    BOOST_DESCRIBE_CLASS(Slider, (Pressable), (), (), (_value, _track, _filled, _handle))
};

}
