#pragma once

#include "engine/ui/RectTransform.h"

namespace Engine {

/// Sets its active children one after another, downwards or to the right. Across that direction, and in size, each
/// child keeps what its own rectangle says.
class LayoutGroup final : public Component, public ILayout {
public:
    enum class Flow { Vertical, Horizontal };
    BOOST_DESCRIBE_NESTED_ENUM(Flow, Vertical, Horizontal)
    enum class Align { Start, Center, End };
    BOOST_DESCRIBE_NESTED_ENUM(Align, Start, Center, End)

    /// The room left before the first child (x) and after the last (y).
    Vec2 padding() const { return _padding; }
    void setPadding(Vec2 padding) { _padding = padding; }

    void UpdateLayout() override;

private:
    template <class Visit>
    void ForEachChild(const Visit& visit) const;

    Flow _flow = Flow::Vertical;
    Align _align = Align::Start;
    float _spacing = 0.0f;
    Vec2 _padding{0.0f};
    bool _fitContent = false;  ///< Makes its own rectangle just long enough.

    BOOST_DESCRIBE_CLASS(LayoutGroup, (Component), (), (), (_flow, _align, _spacing, _padding, _fitContent))
};

}
