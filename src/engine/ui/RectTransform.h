#pragma once

#include "engine/scene/Transform.h"
#include "engine/scene/Tween.h"

namespace Engine {

/// Where a rectangle holds on to its parent's: at a point, along a whole row or column, or all over.
// clang-format off
enum class Anchor {
    BottomLeft, Bottom, BottomRight, BottomRow,
    Left,       Center, Right,       MiddleRow,
    TopLeft,    Top,    TopRight,    TopRow,
    LeftColumn, MiddleColumn, RightColumn, Fill,
};
BOOST_DESCRIBE_ENUM(Anchor, BottomLeft, Bottom, BottomRight, BottomRow, Left, Center, Right, MiddleRow, TopLeft, Top,
    TopRight, TopRow, LeftColumn, MiddleColumn, RightColumn, Fill)
// clang-format on

enum class Edge { Left, Right, Bottom, Top };

/// The rectangle of an object of the interface, laid out against its parent's. It sets the x and y of the object's
/// transform, which puts the pivot at the local origin; rotation and scale stay the transform's. An object without
/// one has its parent's rectangle. Content calls it "Rect".
class RectTransform final : public Component {
public:
    /// An object's rectangle in its local space.
    static Rect Of(const Transform& transform);

    Rect rect() const { return RectIn(parentRect()); }
    Rect RectIn(const Rect& parent) const;
    Rect parentRect() const;

    /// Of the pivot, from the anchor.
    Vec2 anchoredPosition() const { return _position; }
    void setAnchoredPosition(Vec2 position);
    void setAnchoredX(float x) { setAnchoredPosition({x, _position.y}); }
    void setAnchoredY(float y) { setAnchoredPosition({_position.x, y}); }
    /// Owned by this component.
    Tween TweenAnchoredPosition(Vec2 to, float duration);

    /// The size; along an axis on which the anchor stretches, what is added to the parent's.
    Vec2 sizeDelta() const { return _size; }
    void setSizeDelta(Vec2 size) { _size = size; }
    /// The real size, whatever the anchor.
    void SetWidth(float width);
    void SetHeight(float height);

    Vec2 pivot() const { return _pivot; }
    void setPivot(Vec2 pivot);

    /// The lower left and upper right corners, from those of the anchor.
    Vec2 offsetMin() const { return _position - _size * _pivot; }
    Vec2 offsetMax() const { return offsetMin() + _size; }
    void SetOffsets(Vec2 min, Vec2 max);

    /// Anchors it to one edge of the parent, `inset` away from it and `size` across. The other axis stays as it is.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    /// Moves the transform to where the fields say, and returns `rect()`. The canvas does it every frame.
    Rect Place(const Rect& parent);
    void OnFieldsChanged() override { Place(parentRect()); }

private:
    void OnEnable() override { OnFieldsChanged(); }
    /// The part of the parent that the anchor covers: a point, a line or all of it.
    Rect AnchorIn(const Rect& parent) const;

    Anchor _anchor = Anchor::Center;
    Vec2 _position{0.0f};
    Vec2 _size{0.0f};
    Vec2 _pivot{0.5f};

    BOOST_DESCRIBE_CLASS(RectTransform, (Component), (), (), (_anchor, _position, _size, _pivot))
};

/// A component that sizes or places rectangles. While it is enabled its canvas calls it before every picture, after
/// those of its children.
class ILayout {
public:
    virtual ~ILayout() = default;
    virtual void UpdateLayout() = 0;
};

/// Lays out an object and everything below it now, for code that must measure before the frame is drawn.
void RebuildLayout(Transform& root);

}
