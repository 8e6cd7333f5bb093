/*
 * Owns a set of circles and adds them to the shared canvas or removes them as one. A circle
 * created after `Register` stays off the canvas until it is called again.
 */
#include "render/metaballs/MetaballGroup.h"

#include "render/metaballs/MetaballCanvas.h"

namespace Pelmo::Game {

MetaballCircle& MetaballGroup::Create(Engine::Vec2 position, float radius, float radiusScale,
                                      const Engine::Vec4& color) {
    return _circles.emplace_back(position, radius, radiusScale, color, true);
}

void MetaballGroup::SetActive(bool active) {
    for (MetaballCircle& circle : _circles) circle.setActive(active);
}

void MetaballGroup::Register() {
    // Remembered so that `Unregister` addresses this canvas even if the shared instance has
    // changed since.
    _canvas = MetaballCanvas::instance();
    if (!_canvas) return;
    for (MetaballCircle& circle : _circles) _canvas->Add(circle);
}

void MetaballGroup::Unregister() {
    if (!_canvas) return;
    for (MetaballCircle& circle : _circles) _canvas->Remove(circle);
    _canvas = nullptr;
}

}
