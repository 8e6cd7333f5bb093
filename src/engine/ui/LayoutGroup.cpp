/*
 * Measures the active children along the flow, then sets them in a row at insets that add up from
 * the first edge. ForEachChild serves both passes, so they skip the same children.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/data/Register.h"

namespace Engine {

ENGINE_REGISTER(LayoutGroup, "LayoutGroup");

template <class Visit>
void LayoutGroup::ForEachChild(const Visit& visit) const {
    for (int i = 0; i < transform().childCount(); ++i) {
        const SceneObject& child = transform().GetChild(i).object();
        auto* rect = child.GetComponent<RectTransform>();
        if (!rect || !child.activeSelf() || child.IsBeingDestroyed()) continue;
        visit(*rect, _flow == Flow::Vertical ? rect->rect().height : rect->rect().width);
    }
}

void LayoutGroup::UpdateLayout() {
    const bool vertical = _flow == Flow::Vertical;
    // Starting one spacing short cancels the gap after the last child: three of 50 with a spacing
    // of 10 give 170.
    float length = -_spacing;
    ForEachChild([&](RectTransform&, float size) { length += size + _spacing; });
    length = std::max(length, 0.0f) + _padding.x + _padding.y;

    // Fitting comes first because the spare room is taken from the new size.
    if (_fitContent) {
        auto& own = RequireComponent<RectTransform>();
        vertical ? own.SetHeight(length) : own.SetWidth(length);
    }
    const Rect room = RectTransform::Of(transform());
    const float spare = (vertical ? room.height : room.width) - length;
    float inset = _padding.x + spare * 0.5f * static_cast<float>(_align);
    ForEachChild([&](RectTransform& child, float size) {
        child.SetInsetAndSizeFromParentEdge(vertical ? Edge::Top : Edge::Left, inset, size);
        inset += size + _spacing;
    });
}

}
