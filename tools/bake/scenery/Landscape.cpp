/*
 * Turns a shaft and the numbers of a decoration set into outlines. Walls, banks and channel sides
 * go through Trace, which stores a curve as rising points in a Face; Face::XAt and Face::Between
 * then interpolate those points and never evaluate the curve again. Rocks are built as separate
 * loops of corners. Banks, rocks and phases draw from the Landscape's one `random`, so the order
 * of calls, and of draws within them, decides the look that a seed gives.
 */
#include "bake/scenery/Landscape.h"

#include "engine/core/Noise.h"

namespace Bake {

using namespace Engine;

namespace {

constexpr float kCurveStep = 0.2f;
constexpr float kChannelStep = 0.4f;
constexpr float kChannelWavelength = 7.0f;
constexpr float kChannelWander = 0.3f;  ///< In widths of the shaft.

/// Banks reach as far as their set says in a shaft this wide, and less in a narrower one, which must stay open.
constexpr float kUsualWidth = 5.0f;
constexpr Vec2 kReachScale(0.3f, 1.5f);

/// A ledge swells slowly from below and ends quickly above.
constexpr float kLedgeUnderside = 0.85f;
constexpr float kLedgeTop = 0.42f;
constexpr float kLumpSize = 1.1f;
constexpr Vec2 kFacetHeight(0.3f, 1.0f);

constexpr Vec2 kRockOffset(0.02f, 0.24f);  ///< From the middle, in widths of the shaft.
constexpr Vec2 kRockSwell(0.75f, 1.25f);
constexpr float kRockTilt = 12.0f;
constexpr float kRockBumps = 1.3f;
constexpr float kRockDome = 0.38f;
constexpr float kRockTaper = 0.4f;

/// Noise that spans nearly all of [0, 1], with no flat stretches at either end.
float Wave(float x, float y) {
    // The tanh spreads out middling noise: 0.5 stays 0.5, while 0.7 becomes about 0.86.
    return 0.5f + 0.5f * std::tanh(4.5f * (PerlinNoise(x, y) - 0.5f));
}

// 1 at the ledge's own height, and about 0.37 at 0.42 above it or 0.85 below.
float LedgeShape(float above) {
    const float distance = above / (above > 0.0f ? kLedgeTop : kLedgeUnderside);
    return std::exp(-distance * distance);
}

/// `x(y)` from `bottom` until past `top`, with rows `step()` apart.
Face Trace(Side side, float bottom, float top, const auto& step, const auto& x) {
    Face face{side, {{x(bottom), bottom}}};
    // The last point lands on or past `top`, so a lookup at `top` is still interpolated. A step
    // must be above zero, or this would not end.
    while (face.points.back().y < top) {
        const float y = face.points.back().y + step();
        face.points.emplace_back(x(y), y);
    }
    return face;
}

}

float Face::XAt(float y) const {
    // The first point strictly above `y`, so the two heights interpolated between always differ.
    // `points` must not be empty.
    const auto above = std::ranges::upper_bound(points, y, {}, [](const Vec2& point) { return point.y; });
    if (above == points.begin()) return points.front().x;
    if (above == points.end()) return points.back().x;
    const Vec2 below = *(above - 1);
    return Lerp(below.x, above->x, InverseLerp(below.y, above->y, y));
}

std::vector<Vec2> Face::Between(float bottom, float top) const {
    constexpr float kApart = 0.02f;
    std::vector<Vec2> part{{XAt(bottom), bottom}};
    // Points within 0.02 of an end are dropped, since the exact end stands in for them and would
    // make a sliver of a row. The result has at least two points, even for a tiny part.
    std::ranges::copy_if(points, std::back_inserter(part),
                         [&](const Vec2& point) { return point.y > bottom + kApart && point.y < top - kApart; });
    part.emplace_back(XAt(top), top);
    return part;
}

float Landscape::Phase() {
    constexpr float kNoisePeriod = 250.0f;
    return random.Range(0.0f, kNoisePeriod);
}

Face Landscape::Wall(Side side) const {
    return Trace(
        side, bottom, top, [] { return kCurveStep; }, [&](float y) { return shaft.WallX(side, y); });
}

Face Landscape::Bank(Side side, const DecorationSet::Bank& bank) {
    std::vector<float> ledges;
    std::vector<float> reaches;
    // Ledges are settled before tracing, because each one adds to the inset of points below it as
    // well as above. The gaps picked must be above zero.
    for (float y = bottom + random.Range(0.0f, bank.ledgeGap.y); y < top && bank.ledgeReach.y > 0.0f;
         y += Pick(bank.ledgeGap)) {
        ledges.push_back(y);
        reaches.push_back(Pick(bank.ledgeReach));
    }

    const float phase = Phase();
    const auto step = [&] {
        // Facets take uneven rows 0.3 to 1 apart; lumps need finer rows, 0.12 instead of 0.2, to
        // look round.
        return bank.facets > 0.0f ? Pick(kFacetHeight) : (bank.lumps > 0.0f ? 0.6f : 1.0f) * kCurveStep;
    };
    Face face = Trace(side, bottom, top, step, [&](float y) {
        float inset = Lerp(bank.inset.x, bank.inset.y, Wave(y / bank.wavelength + phase, phase));
        for (std::size_t i = 0; i < ledges.size(); ++i) inset += reaches[i] * LedgeShape(y - ledges[i]);
        inset += bank.lumps * std::abs(std::sin(kPi * (y / kLumpSize + 2.0f * PerlinNoise(0.4f * y, phase))));
        // Drawn afresh for each point, so the same height would not give the same x twice.
        inset += random.Range(-bank.facets, bank.facets);
        return shaft.WallX(side, y) +
               Inward(side) * inset * Clamp(shaft.Width(y) / kUsualWidth, kReachScale.x, kReachScale.y);
    });
    // Moved only now, as the curve above reads `ledges` while it is traced.
    face.ledges = std::move(ledges);
    return face;
}

Face Landscape::Channel(Side side, Vec2 share, float phase) const {
    return Trace(
        side, bottom, top, [] { return kChannelStep; },
        [&](float y) {
            // Both sides sample this with the same phase, so they wind together; the width below
            // uses a different noise row for each side.
            const float wander = (Wave(y / kChannelWavelength, phase) - 0.5f) * kChannelWander;
            const float width =
                Lerp(share.x, share.y, Wave(2.0f * y / kChannelWavelength + phase, phase + Inward(side)));
            return shaft.CentreX(y) + (wander - Inward(side) * 0.5f * width) * shaft.Width(y);
        });
}

std::vector<Vec2> Landscape::Rock(float y, Side side, const DecorationSet::Rocks& rocks) {
    const Vec2 centre(shaft.CentreX(y) - Inward(side) * Pick(kRockOffset) * shaft.Width(y), y);
    const Vec2 size = Pick(rocks.radius) * Vec2(1.0f, rocks.stretch);
    const float tilt = random.Range(-kRockTilt, kRockTilt);
    const float phase = Phase();

    std::vector<Vec2> outline;
    for (int i = 0; i < rocks.corners; ++i) {
        // Starts at the left and goes over the top: with 12 corners, corner 3 points straight up.
        // Dresser relies on this to find a rock's top and crown.
        const Vec2 outward = Direction(180.0f - 360.0f * static_cast<float>(i) / static_cast<float>(rocks.corners));
        // Sampled round a circle, so the last corner meets the first without a jump.
        const float swell =
            Lerp(kRockSwell.x, kRockSwell.y, PerlinNoise(kRockBumps * outward.x + phase, kRockBumps * outward.y));
        // Flat on top and narrowing to a keel, like a clod torn out of a bank.
        const float depth = Clamp01(-outward.y);
        // The top is squashed to 0.38 of its height at full width; the lowest point keeps its full
        // height, with widths near it cut to 0.6.
        const Vec2 shape = outward * Vec2(1.0f - kRockTaper * depth * depth, Lerp(kRockDome, 1.0f, depth));
        outline.push_back(centre + Rotated(shape * size * swell, tilt));
    }
    return outline;
}

}
