/*
 * Collects the visible circles every late update, adds them to the frame, and notes for each layer
 * their number and the rectangle round them. Displays register through the static `instance`, and
 * viewports read the layer notes to know what to draw.
 */
#include "views/components/MetaballUICanvas.h"

#include "engine/data/Register.h"
#include "engine/graphics/Screen.h"
#include "engine/ui/Canvas.h"
#include "views/components/MetaballUIDisplay.h"

namespace Pelmo::View::Components {

using namespace Engine;

ENGINE_REGISTER(MetaballUICanvas, "MetaballUICanvas");

size_t MetaballUICanvas::IndexOf(Layer layer) {
    const auto index = static_cast<size_t>(layer);
    // A value outside the four layers, even a negative one, which turns huge as size_t, falls back
    // to layer 0.
    return index < kLayerCount ? index : 0;
}

Vec4 MetaballUICanvas::GetLayerVector(Layer layer) {
    Vec4 channels(0.0f);
    channels[static_cast<int>(IndexOf(layer))] = 1.0f;
    return channels;
}

void MetaballUICanvas::OnEnable() {
    if (!instance) instance = this;
}

void MetaballUICanvas::OnStart() {
    Init();
    // Takes the place even from another canvas, whereas OnEnable only fills an empty one.
    instance = this;
}

void MetaballUICanvas::OnDisable() {
    if (instance == this) instance = nullptr;
}

void MetaballUICanvas::OnLateUpdate() {
    StartFrame();
    for (LayerInfo& layer : _layerInfo) layer.renderCount = 0;
    // The circles must be where this frame's picture will show their neighbours.
    if (_canvas && !metaballs().empty()) _canvas->UpdateLayout();

    for (const IMetaball* metaball : metaballs()) {
        const auto* circle = dynamic_cast<const MetaballUIDisplay*>(metaball);
        if (IsFull() || !circle || !circle->active()) continue;
        const float radius = circle->radius();
        const Rect bounds = circle->GetSmoothedBounds(_boundsClipScale * circle->smooth(), radius);
        if (radius <= 0.0f || !bounds.Overlaps(cameraBounds())) continue;

        LayerInfo& layer = _layerInfo[IndexOf(circle->layer())];
        // The first circle replaces last frame's bounds, and later ones widen them.
        layer.fullBounds = layer.renderCount++ == 0 ? bounds : layer.fullBounds.Including(bounds);
        AddToFrame(*circle, bounds, radius);
    }
    // Maps pixels to -1 to 1: on a screen 1000 wide, x = 500 gives -1 + 500 * 0.002 = 0.
    SetMatrices({}, Affine::From(Vec2(-1.0f), 0.0f, 2.0f / Screen::size()));
    EndFrame();
}

Vec2 MetaballUICanvas::GetPixelSize() const {
    return Screen::size();
}

Rect MetaballUICanvas::GetRenderBounds() const {
    return Rect::FromMinMax({}, Screen::size());
}

}
