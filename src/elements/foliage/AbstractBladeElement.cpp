#include "elements/foliage/AbstractBladeElement.h"

#include "elements/kit/WindReceiver.h"
#include "render/grass/GrassRenderer.h"

namespace Pelmo::Game::Elements {

using namespace Engine;

namespace {

/// Both keep a bad spacing or a vast line from stalling the game. No layer could hold more blades anyway.
constexpr float kLeastSpacing = 0.005f;
constexpr int kMostSpots = 8192;

}

void AbstractBladeElement::OnSpawn() {
    // A new id each time, because the renderer's ids start over with each level and pooled elements outlast that.
    RemoveBlades();
    _renderer = GrassRenderer::instance();
    if (_renderer) _groupID = _renderer->GetGroupID();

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

void AbstractBladeElement::Walk(const std::function<float(const Spot&)>& plant, Stance stance, float start) const {
    const auto& line = points();
    const auto count = static_cast<float>(line.size());
    const bool upright = stance == Stance::Upright;
    float walked = 0.0f;
    float along = start;
    int spots = 0;
    for (std::size_t i = 1; i < line.size(); ++i) {
        const Vec2 back = line[i - 1] - line[i];
        const float length = upright ? std::abs(back.x) : glm::length(back);
        const float rotation = transform().rotation() + (upright ? 0.0f : AngleOf(back)) + (_flip ? 180.0f : 0.0f);
        for (; along < length && spots < kMostSpots; ++spots) {
            const float fraction = along / length;
            const float t = static_cast<float>(i - 1) / (count - 1.0f) + fraction / count;
            const Vec2 position = transform().TransformPoint(Lerp(line[i - 1], line[i], fraction));
            along += std::max(kLeastSpacing, plant({position, rotation, t, walked + along}));
        }
        along -= length;
        walked += length;
    }
}

int AbstractBladeElement::LayerAt(Level::ThemeGroup group, float y) const {
    return _renderer->GetLayer(group, y);
}

void AbstractBladeElement::AddBlade(int layer, const GrassData& blade) const {
    _renderer->Add(_groupID, layer, blade);
}

}
