/*
 * Plants four kinds of strip. Each Generate hands Walk a callback that draws a blade's values for
 * a spot, adds the blade and returns the gap to the next spot. Grass and vines pick a layer for
 * each blade, while lichen and bushes look theirs up once for the strip. The draws come from the
 * shared seeded generator, so their order is part of how a strip looks.
 */
#include "elements/foliage/Foliage.h"

#include "engine/core/Noise.h"
#include "engine/core/Random.h"
#include "engine/data/Register.h"

namespace Pelmo::Game::Elements {

using namespace Engine;
using Configurations::GrassConfiguration;
using Level::ThemeGroup;

ENGINE_REGISTER(GrassElement, "GrassElement");
ENGINE_REGISTER(LichenElement, "LichenElement");
ENGINE_REGISTER(BushElement, "BushElement");
ENGINE_REGISTER(VinesElement, "VinesElement");

namespace {

constexpr float kGrassLean = 0.1f;
constexpr Vec2 kGrassLeanRange(0.7f, 1.1f);
constexpr float kLeastGrassSpacing = 0.08f;

constexpr Vec2 kTuftGap(0.2f, 0.8f);
constexpr int kTuftSpriteCount = 3;  ///< The first pictures of the strip, whatever the configuration lists.
constexpr float kTuftExtraHeight = 0.3f;

constexpr float kVineReach = 2.0f;

/// The rest bend of the blades of one strip: the same for all, or following noise over the world.
class Bend {
public:
    /// Draws one number from the shared generator.
    Bend(const GrassConfiguration& configuration, bool flip)
        : _configuration(configuration),
          _flip(flip),
          _fixed(Random::Range(configuration.bendMinAmount(), configuration.bendMaxAmount())) {}

    /// In radians.
    float At(Vec2 position, float t) const {
        // Brings noise from -1 to 1 into 0 to 1, for use as the share between least and greatest
        // bend.
        const float noise = (PerlinNoise(2.0f * position.x, 2.0f * position.y) + 1.0f) * 0.5f;
        const float degrees = _configuration.bendFixed()
                                  ? _fixed
                                  : Lerp(_configuration.bendMinAmount(), _configuration.bendMaxAmount(), noise);
        // The curve runs from the other end on an unflipped strip: t = 0.25 reads it at 0.75, or
        // at 0.25 when flipped.
        return degrees * _configuration.curveBend().Evaluate(_flip ? t : 1.0f - t) * kDegToRad;
    }

private:
    const GrassConfiguration& _configuration;
    bool _flip;
    // Drawn even when the bend follows noise, so that switching between the two leaves later draws
    // as they were.
    float _fixed;
};

}

void GrassElement::Generate(const GrassConfiguration& configuration) {
    // RandomGroup would otherwise pick from an empty list.
    if (configuration.layers().empty()) return;
    Walk([&](const Spot& spot) {
        const Vec2 right = Direction(spot.rotation);
        // Flat ground, with right at (1, 0), gives no lean. A slope with right at (0.5, 0.87)
        // gives 120 degrees, or 2.09 radians, and so a lean of about 0.21; the opposite slope
        // gives -0.21.
        const float lean = std::fmod(std::atan2(right.y, right.x - 1.0f), kPi) * kGrassLean;
        const float height = RandomlySpiked(RandomHeight(spot));
        // Each draw gets its own statement, because C++ does not fix the order in which a call's
        // arguments are evaluated.
        const int sprite = RandomSprite();
        const float tip = lean * Random::Range(kGrassLeanRange.x, kGrassLeanRange.y);
        const bool mirrored = Random::Value() > 0.5f;
        AddBlade(LayerAt(RandomGroup(), spot.position.y),
                 {spot.position, spot.rotation, kBladeWidth, height, sprite, tip, mirrored, false});
        // The floor keeps the walk moving even if the configured spacing reaches down to zero.
        return std::max(kLeastGrassSpacing, RandomSpacing());
    });
}

void LichenElement::Generate(const GrassConfiguration& configuration) {
    const int front = LayerAt(_layerFront, transform().position().y);
    const int back = LayerAt(_layerBack, transform().position().y);
    const Bend bend(configuration, flip());
    // The distance along the strip past which the next tuft is due.
    float tuftMark = Random::Range(kTuftGap.x, kTuftGap.y);

    const auto plant = [&](const Spot& spot, bool isTuft) {
        int sprite = RandomSprite();
        float height = RandomHeight(spot);
        if (isTuft) {
            sprite = Random::Range(0, kTuftSpriteCount);
            // Added before the spike, which therefore scales it too: 0.5 becomes 0.8, and 1.2 with
            // an amplitude of 1.5.
            height += kTuftExtraHeight;
            // A tuft at 3.1 that draws a gap of 0.5 puts the next one at the first spot beyond
            // 3.6.
            tuftMark = spot.distance + Random::Range(kTuftGap.x, kTuftGap.y);
        }
        AddBlade(isTuft ? back : front, {spot.position, spot.rotation, kBladeWidth, RandomlySpiked(height), sprite,
                                         bend.At(spot.position, spot.t), false, false});
    };
    Walk([&](const Spot& spot) {
        // The tuft comes on top of the ordinary blade at this spot, so the front row has no gap
        // there.
        if (spot.distance > tuftMark) plant(spot, true);
        plant(spot, false);
        return RandomSpacing();
    });
}

void BushElement::Generate(const GrassConfiguration& configuration) {
    const bool useFirst = _layer == ThemeGroup{} && !configuration.layers().empty();
    const int layer = LayerAt(useFirst ? configuration.layers().front() : _layer, transform().position().y);
    // Made once, outside the walk: a bend drawn for each blade would not be shared by the strip.
    const Bend bend(configuration, flip());
    Walk([&](const Spot& spot) {
        const float height = RandomlySpiked(RandomHeight(spot));
        AddBlade(layer, {spot.position, spot.rotation, kBladeWidth, height, RandomSprite(),
                         bend.At(spot.position, spot.t), false, false});
        return RandomSpacing();
    });
}

Rect VinesElement::CalculateLocalBounds(const Level::SpawnSettings& settings,
                                        const Configurations::ElementConfiguration& configuration) const {
    Rect bounds = AbstractGrassElement::CalculateLocalBounds(settings, configuration);
    // Hanging strands need the room below: a box from 1 to 1.5 becomes -1 to 1.5 when flipped, and
    // 1 to 3.5 when not.
    if (flip()) bounds.y -= kVineReach;
    bounds.height += kVineReach;
    return bounds;
}

void VinesElement::Generate(const GrassConfiguration& configuration) {
    if (configuration.layers().empty()) return;
    const auto plant = [&](const Spot& spot) {
        const float height = RandomlySpiked(RandomHeight(spot));
        const int sprite = RandomSprite();
        const bool mirrored = Random::Value() > 0.5f;
        AddBlade(LayerAt(RandomGroup(), transform().position().y),
                 {spot.position, spot.rotation, kBladeWidth, height, sprite, 0.0f, mirrored, true});
        return RandomSpacing();
    };
    // The random start moves the first strand in by up to one largest gap, so strips do not all
    // begin with a strand right at their end.
    Walk(plant, Stance::Upright, Random::Range(0.0f, configuration.spacingRange().y));
}

}
