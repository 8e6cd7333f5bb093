/*
 * Lays out, paints and hit-tests the graphics below a canvas. Painting and hit testing share one
 * walk of the tree, so both see the same order, clipping and fading. The inherited state is passed
 * by value, so what a node changes reaches its descendants but not its siblings.
 */
#include "engine/ui/Canvas.h"

#include "engine/data/Register.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Screen.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Interface.h"

namespace Engine {

ENGINE_REGISTER(Canvas, "Canvas");
ENGINE_REGISTER(CanvasScaler, "CanvasScaler");
ENGINE_REGISTER(CanvasGroup, "CanvasGroup");
ENGINE_REGISTER(Mask, "Mask");

namespace {

/// What an object inherits from those above it.
struct Inherited {
    Rect rect;
    std::optional<Rect> clip;
    float alpha = 1.0f;
    bool blocksPointer = true;
};

template <class T>
const T* Enabled(const Transform& node) {
    const T* component = node.GetComponent<T>();
    return component && component->enabled() ? component : nullptr;
}

/// Calls `visit(graphic, inherited)` for each graphic that can be seen, in the order of painting.
template <class Visit>
void VisitGraphics(Transform& node, Inherited state, const Visit& visit) {
    if (!node.object().activeSelf()) return;
    const Affine& matrix = node.matrix();
    // A zero cross product means that the axes have collapsed, as with a scale of 0. Nothing below
    // could have an area, and the matrix has no inverse for `HitTest` to use.
    if (Cross(matrix.xAxis, matrix.yAxis) == 0.0f) return;

    if (const auto* group = Enabled<CanvasGroup>(node)) {
        // Nested groups multiply: 0.5 within 0.5 leaves 0.25.
        state.alpha *= Clamp01(group->alpha());
        state.blocksPointer &= group->blocksPointer();
        if (state.alpha == 0.0f) return;
    }
    // A node without a `RectTransform` hands its parent's rectangle on unchanged.
    if (auto* own = node.GetComponent<RectTransform>()) state.rect = own->RectIn(state.rect);
    if (Enabled<Mask>(node)) {
        const Rect window = matrix.Bounds(state.rect);
        // Leaving here when the two are apart keeps the intersection below from having its minimum
        // beyond its maximum. A clip of 0 to 100 and a window of 50 to 200 leave 50 to 100.
        if (state.clip && !state.clip->Overlaps(window)) return;
        const Rect outer = state.clip.value_or(window);
        state.clip = Rect::FromMinMax(glm::max(outer.min(), window.min()), glm::min(outer.max(), window.max()));
    }

    for (const auto& component : node.object().components()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (graphic && graphic->enabled()) visit(*graphic, state);
    }
    for (int i = 0; i < node.childCount(); ++i) VisitGraphics(node.GetChild(i), state, visit);
}

}

void Canvas::OnEnable() {
    Renderer::OnEnable();
    Interface::instance().Add(*this);
    FitScreen();
}

void Canvas::OnDisable() {
    Renderer::OnDisable();
    Interface::instance().Remove(*this);
}

void Canvas::FitScreen() {
    if (_inWorld) return;
    const auto* scaler = GetComponent<CanvasScaler>();
    const float scale = scaler ? scaler->ScaleFor(Screen::size()) : 1.0f;
    if (transform().localScale() != Vec2(scale)) transform().setLocalScale(scale);

    auto& rect = RequireComponent<RectTransform>();
    // A screen 1440 wide at scale 2 makes the canvas 720 units wide. With a pivot of 0.5 it is
    // placed at 720, so it spans 0 to 1440.
    rect.setSizeDelta(Screen::size() / scale);
    rect.setAnchoredPosition(Screen::size() * rect.pivot());
}

void Canvas::UpdateLayout() {
    FitScreen();
    RebuildLayout(transform());
}

Graphic* Canvas::HitTest(Vec2 screenPoint) const {
    Graphic* topmost = nullptr;
    VisitGraphics(transform(), {}, [&](Graphic& graphic, const Inherited& state) {
        if (!state.blocksPointer || !graphic.blocksPointer()) return;
        if (state.clip && !state.clip->Contains(screenPoint)) return;
        // Later graphics are painted over earlier ones, so the last hit wins. The point is taken
        // into local space, which makes the test right for turned graphics too.
        if (state.rect.Contains(graphic.transform().InverseTransformPoint(screenPoint))) topmost = &graphic;
    });
    return topmost;
}

void Canvas::Submit(DrawList& list) {
    VisitGraphics(transform(), {}, [&](Graphic& graphic, const Inherited& state) {
        const Color color = graphic.color() * Color(1.0f, 1.0f, 1.0f, state.alpha);
        const Affine& matrix = graphic.transform().matrix();
        if (color.a <= 0.0f || (state.clip && !state.clip->Overlaps(matrix.Bounds(state.rect)))) return;
        list.setClip(state.clip);
        Guarded(&graphic, [&] { graphic.Draw({list, matrix, state.rect, color}); });
    });
    // Leaves no clip behind for whatever is added to the list next.
    list.setClip(std::nullopt);
}

float CanvasScaler::ScaleFor(Vec2 screenSize) const {
    // The lower bound of 1 prevents division by zero.
    const Vec2 ratio = screenSize / glm::max(_referenceResolution, 1.0f);
    const float match = Clamp01(MatchFor(screenSize));
    // A geometric blend: ratios of 2 and 1 give 2 at match 0, 1 at match 1 and about 1.41 at 0.5.
    return std::pow(ratio.x, 1.0f - match) * std::pow(ratio.y, match);
}

}
