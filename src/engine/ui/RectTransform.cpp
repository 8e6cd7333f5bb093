/*
 * Computes rectangles from an anchor, a position, a size and a pivot, and writes the result to the
 * transform as a local position. AnchorIn finds the part of the parent held on to, RectIn adds the
 * size, and Place moves the transform. RebuildLayout runs the layout components before it places
 * the tree, so that positions follow from the new sizes. Rectangles are not stored: Of and rect
 * work them out through the parents each time.
 */
#include "engine/ui/RectTransform.h"

#include "engine/data/Register.h"

namespace Engine {

ENGINE_REGISTER(RectTransform, "Rect");

namespace {

/// An `Anchor` is one of these for x, plus `kHoldCount` times one for y.
enum Hold { kLow, kMiddle, kHigh, kStretch, kHoldCount };

constexpr float kHoldStart[kHoldCount] = {0.0f, 0.5f, 1.0f, 0.0f};
constexpr float kHoldEnd[kHoldCount] = {0.0f, 0.5f, 1.0f, 1.0f};

Int2 HoldsOf(Anchor anchor) {
    const int index = static_cast<int>(anchor);
    // TopRow is 11, so x is 11 % 4 = 3, stretch, and y is 11 / 4 = 2, high.
    return {index % kHoldCount, index / kHoldCount};
}

void RunLayouts(Transform& node) {
    if (!node.object().activeSelf()) return;
    // Children go first, since a layout on the parent may measure their sizes.
    for (int i = 0; i < node.childCount(); ++i) RunLayouts(node.GetChild(i));
    for (const auto& component : node.object().components()) {
        auto* layout = component->IsActiveAndEnabled() ? dynamic_cast<ILayout*>(component.get()) : nullptr;
        if (layout) Guarded(component.get(), [&] { layout->UpdateLayout(); });
    }
}

void PlaceTree(Transform& node, const Rect& parent) {
    if (!node.object().activeSelf()) return;
    auto* own = node.GetComponent<RectTransform>();
    const Rect rect = own ? own->Place(parent) : parent;
    for (int i = 0; i < node.childCount(); ++i) PlaceTree(node.GetChild(i), rect);
}

Rect ParentRectOf(const Transform& transform) {
    return transform.parent() ? RectTransform::Of(*transform.parent()) : Rect{};
}

}

void RebuildLayout(Transform& root) {
    RunLayouts(root);
    PlaceTree(root, ParentRectOf(root));
}

Rect RectTransform::Of(const Transform& transform) {
    const auto* own = transform.GetComponent<RectTransform>();
    return own ? own->rect() : ParentRectOf(transform);
}

Rect RectTransform::parentRect() const {
    return ParentRectOf(transform());
}

void RectTransform::setAnchoredPosition(Vec2 position) {
    _position = position;
    OnFieldsChanged();
}

Tween RectTransform::TweenAnchoredPosition(Vec2 to, float duration) {
    return Tween::To(
        this, [this] { return _position; }, [this](Vec2 position) { setAnchoredPosition(position); }, to, duration);
}

void RectTransform::SetWidth(float width) {
    // A point anchor has no width, so the width is stored as it is; stretched over a parent of
    // 400, a width of 300 becomes -100. The transform need not move, as Place leaves the size out
    // of the position.
    _size.x = width - AnchorIn(parentRect()).width;
}

void RectTransform::SetHeight(float height) {
    _size.y = height - AnchorIn(parentRect()).height;
}

void RectTransform::setPivot(Vec2 pivot) {
    _pivot = pivot;
    OnFieldsChanged();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    _size = max - min;
    setAnchoredPosition(min + _size * _pivot);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int axis = edge == Edge::Left || edge == Edge::Right ? 0 : 1;
    const bool high = edge == Edge::Right || edge == Edge::Top;
    Int2 holds = HoldsOf(_anchor);
    holds[axis] = high ? kHigh : kLow;
    _anchor = static_cast<Anchor>(holds.x + holds.y * kHoldCount);
    _size[axis] = size;
    // At the top with inset 10, size 50 and pivot 0.5 this is -10 - 50 + 25 = -35, so the pivot
    // lies 35 below the edge.
    _position[axis] = (high ? -inset - size : inset) + size * _pivot[axis];
    OnFieldsChanged();
}

Rect RectTransform::Place(const Rect& parent) {
    const Rect anchor = AnchorIn(parent);
    const Vec2 position = anchor.min() + anchor.size() * _pivot + _position;
    if (position != Vec2(transform().localPosition())) transform().setLocalPosition(position);
    return RectIn(parent);
}

Rect RectTransform::RectIn(const Rect& parent) const {
    // A stretched rectangle whose delta takes away more than the parent has ends at zero, not
    // below.
    const Vec2 size = glm::max(AnchorIn(parent).size() + _size, 0.0f);
    return Rect::FromMinMax(-size * _pivot, size * (1.0f - _pivot));
}

Rect RectTransform::AnchorIn(const Rect& parent) const {
    const Int2 holds = HoldsOf(_anchor);
    return Rect::FromMinMax(parent.min() + parent.size() * Vec2(kHoldStart[holds.x], kHoldStart[holds.y]),
                            parent.min() + parent.size() * Vec2(kHoldEnd[holds.x], kHoldEnd[holds.y]));
}

}
