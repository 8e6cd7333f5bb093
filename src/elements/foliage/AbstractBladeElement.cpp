/*
 * Keeps a strip's blades in the grass renderer in step with the element's life. OnSpawn takes a
 * group id, SetTransform empties that group and plants it anew, and OnDisable clears it. The flag
 * `_addedToRenderer` ties these together: without it, removal and wind changes do nothing.
 */
#include "elements/foliage/AbstractBladeElement.h"

#include "elements/kit/WindReceiver.h"
#include "render/grass/GrassRenderer.h"

namespace Pelmo::Game::Elements {

using namespace Engine;

void AbstractBladeElement::OnSpawn() {
    // A new id each time, because the renderer's ids start over with each level and pooled elements outlast that.
    RemoveBlades();
    _renderer = GrassRenderer::instance();
    if (_renderer) _groupID = _renderer->GetGroupID();

    // Spawning repeats, subscribing must not. The receiver is looked for just this once, so it has
    // to be there by the first spawn.
    if (std::exchange(_listensToWind, true)) return;
    if (auto* wind = GetComponent<WindReceiver>()) {
        wind->EventWindStateChanged.Add(this, &AbstractBladeElement::HandleWindStateChanged);
    }
}

void AbstractBladeElement::OnDisable() {
    RemoveBlades();
}

void AbstractBladeElement::SetTransform(const Level::TransformProperties& properties) {
    AbstractPointBasedElement::SetTransform(properties);
    if (!config() || points().size() < 2 || !_renderer) return;
    RemoveBlades();
    // Right before planting, because the generator is shared: a draw in between would change how
    // the strip looks.
    SeedRandom();
    _addedToRenderer = true;
    Plant();
}

void AbstractBladeElement::RemoveBlades() {
    if (std::exchange(_addedToRenderer, false) && _renderer) _renderer->RemoveAll(_groupID);
}

void AbstractBladeElement::HandleWindStateChanged(bool blowing) {
    if (_addedToRenderer && _renderer) _renderer->SetWindActiveForGroup(_groupID, blowing);
}

void AbstractBladeElement::Walk(FunctionRef<float(const Spot&)> plant, Stance stance, float start) const {
    WalkLine(plant, _flip, stance, start);
}

int AbstractBladeElement::LayerAt(Level::ThemeGroup group, float y) const {
    return _renderer->GetLayer(group, y);
}

void AbstractBladeElement::AddBlade(int layer, const GrassData& blade) const {
    _renderer->Add(_groupID, layer, blade);
}

}
