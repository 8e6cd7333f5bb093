#include "elements/foliage/AbstractGrassElement.h"

#include "elements/kit/WindReceiver.h"
#include "engine/core/Random.h"
#include "render/grass/GrassRenderer.h"

namespace Pelmo::Game::Elements {

using namespace Engine;

namespace {

/// Both keep a bad spacing or a vast line from stalling the game. No layer could hold more blades anyway.
constexpr float kLeastSpacing = 0.005f;
constexpr int kMostSpots = 8192;

}

void AbstractGrassElement::OnSpawn() {
    // A new id each time, because the renderer's ids start over with each level and pooled elements outlast that.
    RemoveBlades();
    _renderer = GrassRenderer::instance();
    if (_renderer) _groupID = _renderer->GetGroupID();

    if (std::exchange(_listensToWind, true)) return;
    if (auto* wind = GetComponent<WindReceiver>()) {
        wind->EventWindStateChanged.Add(this, &AbstractGrassElement::HandleWindStateChanged);
    }
}

void AbstractGrassElement::OnDisable() {
    RemoveBlades();
}

void AbstractGrassElement::SetTransform(const Level::TransformProperties& properties) {
    AbstractPointBasedElement::SetTransform(properties);
    const auto* configuration = config();
    if (!configuration || configuration->sprites().empty() || points().size() < 2 || !_renderer) return;
    RemoveBlades();
    SeedRandom();
    _addedToRenderer = true;
    Generate(*configuration);
}

void AbstractGrassElement::RemoveBlades() {
    if (std::exchange(_addedToRenderer, false) && _renderer) _renderer->RemoveAll(_groupID);
}

void AbstractGrassElement::HandleWindStateChanged(bool blowing) {
    if (_addedToRenderer && _renderer) _renderer->SetWindActiveForGroup(_groupID, blowing);
}

void AbstractGrassElement::Walk(const std::function<float(const Spot&)>& plant) const {
    const auto& line = points();
    const auto count = static_cast<float>(line.size());
    float walked = 0.0f;
    float along = 0.0f;
    int spots = 0;
    for (std::size_t i = 1; i < line.size(); ++i) {
        const float length = glm::distance(line[i - 1], line[i]);
        const float rotation = transform().rotation() + AngleOf(line[i - 1] - line[i]) + (_flip ? 180.0f : 0.0f);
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

int AbstractGrassElement::LayerAt(Level::ThemeGroup group, float y) const {
    return _renderer->GetLayer(group, y);
}

void AbstractGrassElement::AddBlade(int layer, const GrassData& blade) const {
    _renderer->Add(_groupID, layer, blade);
}

float AbstractGrassElement::RandomHeight(const Spot& spot) const {
    return Random::Range(config()->sizeRange().x, config()->sizeRange().y) * config()->curveSize().Evaluate(spot.t);
}

float AbstractGrassElement::RandomlySpiked(float height) const {
    return Random::Value() > config()->heightSpikeFrequency() ? height * config()->heightSpikeAmplitude() : height;
}

int AbstractGrassElement::RandomSprite() const {
    const std::vector<int>& sprites = config()->sprites();
    return sprites[static_cast<std::size_t>(Random::Range(0, static_cast<int>(sprites.size())))];
}

float AbstractGrassElement::RandomSpacing() const {
    return Random::Range(config()->spacingRange().x, config()->spacingRange().y);
}

Level::ThemeGroup AbstractGrassElement::RandomGroup() const {
    const std::vector<Level::ThemeGroup>& layers = config()->layers();
    const auto count = static_cast<int>(layers.size());
    const int index = FloorToInt(config()->curveZDistribution().Evaluate(Random::Value()) * static_cast<float>(count));
    return layers[static_cast<std::size_t>(Clamp(index, 0, count - 1))];
}

}
