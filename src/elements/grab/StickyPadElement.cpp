/*
 * Draws a strip of metaballs along a polyline and slides its holder back along that line. Placing
 * the element lays out the circles, and spawning shapes the edge collider from the same points.
 * Entering converts the touch into a distance along the line, which each step then shrinks and
 * turns back into the holder's anchor. Distances and the anchor are in the element's own space,
 * while the circles and the jump position are in world space.
 */
#include "elements/grab/StickyPadElement.h"

#include "engine/core/Noise.h"
#include "engine/core/Random.h"
#include "engine/data/Register.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "framework/geometry/UtilsLines.h"
#include "framework/utils/UtilsMath.h"
#include "game/GameSettings.h"
#include "game/IGameEnvironment.h"
#include "game/player/Jumper.h"

namespace Pelmo::Game::Elements {
namespace {

using namespace Engine;

constexpr Vec4 kChannels{1.0f, 0.0f, 0.0f, 0.0f};
constexpr float kRadiusScale = 3.0f;
constexpr Vec2 kRadiusShare{0.4f, 0.5f};
constexpr float kTaperLength = 0.45f;
constexpr float kNoiseOffset = 10000.0f;
constexpr float kNoiseLength = 250.0f;

}

ENGINE_REGISTER(StickyPadElement, "StickyPadElement");

RigidBody* StickyPadElement::rigidBody() const {
    return GetComponent<RigidBody>();
}

// While held, this is the holder's own place; while free, it is the last anchor, which starts out
// as the line's first point.
Vec3 StickyPadElement::jumpFromPosition() const {
    return holder() ? holder()->transform().position() : Vec3(transform().TransformPoint(_anchorPosition), 0.0f);
}

void StickyPadElement::OnSpawn() {
    ForgetHolder();
    _anchorPosition = PointAt(0.0f);
    RequireComponent<EdgeCollider>().setPoints(points());
}

void StickyPadElement::OnDisable() {
    ForgetHolder();
    _metaballs.Unregister();
}

void StickyPadElement::SetTransform(const Level::TransformProperties& properties) {
    AbstractPointBasedElement::SetTransform(properties);
    LayOutCircles();
}

Vec2 StickyPadElement::PointAt(float distance) const {
    return UtilsLines::SamplePolyline(points(), InverseLerp(0.0f, totalPointDistance(), distance),
                                      totalPointDistance());
}

// Walks the line and sets down one circle per step, reusing circles from an earlier layout by
// index. All are switched off first, so those left over from a longer line stay hidden. A line of
// length 0 gets no circles and never reaches the division by length.
void StickyPadElement::LayOutCircles() {
    _metaballs.SetActive(false);
    SeedRandom();
    const float noiseStart = Random::Value() * kNoiseOffset;
    const float length = totalPointDistance();
    float width = kRadiusMin;
    std::size_t count = 0;
    for (float distance = 0.0f; distance < length; ++count) {
        MetaballCircle& circle =
            count < _metaballs.size() ? _metaballs[count] : _metaballs.Create({}, 0.0f, kRadiusScale, kChannels);
        circle.position = transform().TransformPoint(PointAt(distance));
        circle.setRadius(width * Random::Range(kRadiusShare.x, kRadiusShare.y));
        circle.setActive(true);

        const float t = distance / length;
        const float taper =
            Utils::UtilsMath::GetFixedFalloffDelta(t, length, kTaperLength, Utils::UtilsMath::kFadeBothEnds);
        const float noise = PerlinNoise(noiseStart + t * kNoiseLength, noiseStart);
        // Noise from -1 to 1 is moved to 0 to 1 for the curve, and the taper caps how far the
        // width may rise above the minimum.
        const float next =
            Lerp(kRadiusMin, Lerp(kRadiusMin, kRadiusMax, taper), _widthCurve.Evaluate(noise * 0.5f + 0.5f));
        // Advances by half the mean of the old and new widths: 0.05 where both are 0.1, and 0.16
        // where both are 0.32. Neighbours therefore crowd together where the strip is thin. The
        // minimum width keeps the step above zero, so the loop ends.
        distance += (std::exchange(width, next) + next) * 0.25f;
    }
    _metaballs.Register();
}

bool StickyPadElement::OnEnter(Jumper& jumper) {
    setHolder(&jumper);
    _grabTime = environment() ? environment()->worldTime() : 0.0f;
    // The line's points are local, so the jumper's world position has to be converted before it is
    // measured against them.
    const Vec2 touch = transform().InverseTransformPoint(jumper.transform().position2D());
    _startDistance = UtilsLines::GetDeltaOnPolyline(points(), touch, totalPointDistance()) * totalPointDistance();
    _anchorPosition = PointAt(_startDistance);
    return true;
}

void StickyPadElement::Step(float deltaTime, float /*maxY*/) {
    const GameSettings* tuning = environment() ? environment()->settings() : nullptr;
    // A jumper that is reset lets go without a word.
    if (holder() && holder()->grabbed() != this) ForgetHolder();
    if (!holder() || !_slideEnabled || !tuning) return;

    const float held = environment()->worldTime() - _grabTime;
    const float haste = _slideCurve.Evaluate(InverseLerp(0.0f, tuning->stickyPadCurveDuration, held));
    _startDistance -= Lerp(tuning->stickyPadSlideMin, tuning->stickyPadSlideMax, haste) * deltaTime;
    // A jumper that touches the first point starts at distance 0, yet stays on until more than 1.2
    // seconds have passed. The return matters, because letting go can empty the holder that the
    // lines below use.
    if (held > kMinGrabTime && _startDistance <= 0.0f) return DropHolder();
    _anchorPosition = PointAt(_startDistance);
    holder()->SetAnchor(_anchorPosition);
}

}
