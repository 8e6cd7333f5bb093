/*
 * Lays out a row of circles once, then changes their radius and height in every frame in which the
 * row can be seen. The canvas holds the circles by address and reads the new values when it draws.
 */
#include "render/metaballs/MetaballTopper.h"

#include "engine/core/Noise.h"
#include "engine/core/Random.h"
#include "engine/data/Register.h"
#include "game/camera/CameraController.h"
#include "game/player/Player.h"
#include "render/metaballs/MetaballCanvas.h"

namespace Pelmo::Game {

using namespace Engine;

ENGINE_REGISTER(MetaballTopper, "MetaballTopper");

namespace {

constexpr int kMostBubbles = 1023;
constexpr Vec2 kBoundsSize(10.0f, 4.0f);
constexpr Vec2 kRadiusInSpacings(0.8f, 1.2f);
constexpr float kReach = 2.0f;
constexpr Vec4 kChannels(1.0f, 1.0f, 0.0f, 0.0f);
constexpr Vec2 kNoiseOffsets(10.0f, 200.0f);
constexpr float kNoiseShift = 10.0f;
constexpr double kSimmerSpeed = 0.5;
constexpr Vec2 kSimmerScale(0.25f, 1.75f);
constexpr float kRelaxRate = 3.0f;

}

void MetaballTopper::OnStart() {
    const Vec2 centre = transform().position2D();
    _bounds = Rect::FromCenter({0.0f, centre.y}, kBoundsSize);

    // A spacing of zero or less gives no bubbles and avoids the division. A width of 3 and a
    // spacing of 0.5 give 6, at offsets from -1.25 to 1.25.
    const int count = _spacing > 0.0f ? std::min(FloorToInt(_width / _spacing), kMostBubbles) : 0;
    for (int i = 0; i < count; ++i) {
        const float radius = Random::Range(kRadiusInSpacings.x * _spacing, kRadiusInSpacings.y * _spacing);
        const Vec2 position = centre + Vec2(FirstOffset() + _spacing * static_cast<float>(i), 0.0f);
        _bubbles.push_back(
            {{position, radius, kReach, kChannels, true}, radius, Random::Range(kNoiseOffsets.x, kNoiseOffsets.y)});
    }
    // Only now that the vector is full: growing it could move the circles and leave the canvas
    // with stale addresses.
    if (MetaballCanvas* canvas = MetaballCanvas::instance()) {
        for (Bubble& bubble : _bubbles) canvas->Add(bubble.circle);
    }
}

void MetaballTopper::OnUpdate() {
    const bool visible = !_camera || !_camera->IsOffscreen(_bounds);
    for (Bubble& bubble : _bubbles) bubble.circle.setActive(visible);
    // The pull does not relax while the row is out of sight, but goes on from its old value later.
    if (!visible) return;

    const bool pulled = _player && _player->IsInFloor();
    // The dent follows the pull directly in the floor and eases out afterwards. A frame of 0.02 s
    // takes off 6 percent of what is left, so 1 becomes 0.94.
    _targetPull = pulled ? _player->pull() : Lerp(_targetPull, 0.0f, Time::deltaTime() * kRelaxRate);
    const float depth = _curveEase.Evaluate(_targetPull) * _pullDistance;
    const double time = Time::time() * kSimmerSpeed;
    for (auto& [circle, radius, noiseOffset] : _bubbles) {
        const float noise = PerlinNoise(circle.position.x + kNoiseShift, time + noiseOffset);
        // Scales the stored radius, not the circle's current one, so that the changes do not pile
        // up. Noise of 0 gives a factor of 1, and -1 and 1 give 0.25 and 1.75.
        circle.setRadius(radius * Lerp(kSimmerScale.x, kSimmerScale.y, (noise + 1.0f) * 0.5f));
        circle.position.y =
            transform().position().y - depth * _curvePull.Evaluate((circle.position.x - FirstOffset()) / _width);
    }
}

}
