/*
 * Turns the ranges and curves of a GrassConfiguration into random values for one blade at a time.
 * The draws share one seeded sequence, so adding or reordering them changes how strips look.
 */
#include "elements/foliage/AbstractGrassElement.h"

#include "engine/core/Random.h"

namespace Pelmo::Game::Elements {

using namespace Engine;

void AbstractGrassElement::Plant() {
    if (config() && !config()->sprites().empty()) Generate(*config());
}

float AbstractGrassElement::RandomHeight(const Spot& spot) const {
    return Random::Range(config()->sizeRange().x, config()->sizeRange().y) * config()->curveSize().Evaluate(spot.t);
}

float AbstractGrassElement::RandomlySpiked(float height) const {
    // A higher frequency means fewer spikes: at 0.9 about one blade in ten is scaled, with an
    // amplitude of 1.5 from 0.4 to 0.6.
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
    // With four layers a curve value of 0.6 gives 2.4 and so index 2. A value of 1 gives 4, which
    // the clamp brings back to 3.
    const int index = FloorToInt(config()->curveZDistribution().Evaluate(Random::Value()) * static_cast<float>(count));
    return layers[static_cast<std::size_t>(Clamp(index, 0, count - 1))];
}

}
