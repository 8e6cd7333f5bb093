/*
 * Lays a row of thorns of random kind, height and bend along the element's line and fits the edge
 * collider to it. Plant hands a callback to Walk, which plants one thorn and returns the distance
 * to the next. An open wall has its collider trimmed and its thorns scaled by the fall-off curve,
 * while a loop skips both.
 */
#include "elements/hazards/DeathWallElement.h"

#include "engine/core/Random.h"
#include "engine/data/Register.h"
#include "engine/physics/Collider.h"
#include "framework/geometry/UtilsLines.h"
#include "framework/utils/UtilsMath.h"

namespace Pelmo::Game::Elements {

ENGINE_REGISTER(DeathWallElement, "DeathWallElement");

using namespace Engine;

namespace {

constexpr int kThornLayer = 4;  ///< Of the grass renderer. Thorns keep one colour through all theme bands.
constexpr float kShortestThorn = 0.35f;
constexpr float kTallestThorn = 0.6f;
constexpr float kLargestBend = 8.0f;  ///< Degrees.
constexpr Vec2 kSpacingJitter{-0.02f, 0.06f};
constexpr int kBothEnds = 0;

}

void DeathWallElement::OnSpawn() {
    AbstractBladeElement::OnSpawn();
    auto& collider = RequireComponent<EdgeCollider>();
    if (_loop) {
        collider.setPoints(points());
    } else {
        // Or the rounded ends of the thick edge would kill beyond the last thorn.
        collider.setPoints(UtilsLines::TrimLineEnds(points(), collider.edgeRadius(), totalPointDistance()));
    }
}

void DeathWallElement::Plant() {
    if (_spriteIndexes.empty()) throw Error("a thorn wall needs at least one kind of thorn");
    const float totalWeight = GetWeightedTotal();
    const SpriteIndex* thorn = &SelectSprite(totalWeight);
    Walk([&](const Spot& spot) {
        // The floor comes last, after the scaling: a draw of 0.5 with a factor of 0.5 gives 0.25,
        // which is raised to 0.35.
        const float height =
            std::max(kShortestThorn, Random::Range(thorn->minHeight, kTallestThorn) * HeightFactor(spot));
        const float tip = Random::Range(-kLargestBend, kLargestBend) * kDegToRad;
        AddBlade(kThornLayer, {spot.position, spot.rotation, kBladeWidth, height, thorn->index, tip, false, false});
        // The next kind is drawn before returning, as the step needs half the room of both
        // neighbours: 0.1 and 0.2 with a jitter of 0.02 give 0.32.
        const float gap = Random::Range(kSpacingJitter.x, kSpacingJitter.y) + thorn->spacing;
        thorn = &SelectSprite(totalWeight);
        return gap + thorn->spacing;
    });
}

float DeathWallElement::GetWeightedTotal() const {
    float total = 0.0f;
    for (const SpriteIndex& thorn : _spriteIndexes) total += thorn.weight;
    return total;
}

const DeathWallElement::SpriteIndex& DeathWallElement::SelectSprite(float totalWeight) const {
    // With weights 1 and 3, a roll of 0.5 starts at 2, leaves 1 after the first kind and falls
    // below zero on the second, which is picked.
    float rest = Random::Value() * totalWeight;
    for (const SpriteIndex& thorn : _spriteIndexes) {
        rest -= thorn.weight;
        if (rest <= 0.0f) return thorn;
    }
    // Reached if rounding leaves a sliver above zero. It needs a list that is not empty, which
    // Plant checks first.
    return _spriteIndexes.back();
}

float DeathWallElement::HeightFactor(const Spot& spot) const {
    if (_loop) return 1.0f;
    return _fallOffCurve.Evaluate(
        _falloffEdges ? Utils::UtilsMath::GetFixedFalloffDelta(spot.t, totalPointDistance(), _fallOffWidth, kBothEnds)
                      : 1.0f);
}

}
