/*
 * Lets a ring of metaball circles wander on smooth noise and draws them into a tight, nearly still
 * knot when the token is collected. Collect and Restore do no more than tween _collect; OnUpdate
 * reads it each frame to blend every circle's size, angle and distance between the two states.
 */
#include "render/softbody/DoubleJumpTokenAnimation.h"

#include "engine/core/Noise.h"
#include "engine/core/Random.h"
#include "engine/data/Register.h"
#include "engine/scene/Tween.h"
#include "render/metaballs/MetaballCircleDisplay.h"

namespace Pelmo::Game {

ENGINE_REGISTER(DoubleJumpTokenAnimation, "DoubleJumpTokenAnimation");

using Engine::Lerp;
using Engine::Tween;
namespace Random = Engine::Random;

namespace {

constexpr float kCollected = 0.9f;
constexpr float kCollectTime = 0.6f;
constexpr float kRestoreTime = 0.25f;
constexpr float kKnotRadius = 0.3f;
constexpr int kSeedRange = 1000000;

}

void DoubleJumpTokenAnimation::OnLoaded(const Engine::Reader& reader) const {
    // OnUpdate indexes _data by circle without a check, so a mismatch must stop here.
    if (_data.size() != _edge.size()) reader.Fail("expected one item of _data for each circle of _edge");
}

void DoubleJumpTokenAnimation::Collect() {
    // Collect and Restore drive the same field, so a running tween is ended before the other
    // starts.
    Tween::KillAll(this);
    Tween::Field(this, _collect, kCollected, kCollectTime).SetEase(Engine::Ease::OutQuad);
}

void DoubleJumpTokenAnimation::Restore() {
    Tween::KillAll(this);
    Tween::Field(this, _collect, 0.0f, kRestoreTime).SetEase(Engine::Ease::InOutQuad);
}

void DoubleJumpTokenAnimation::OnStart() {
    auto angle = static_cast<float>(Random::Range(0, 180));
    for (std::size_t i = 0; i < _edge.size(); ++i) {
        Wander& wander = _wanders.emplace_back(Wander{angle});
        // Separate seeds give each circle its own line through the noise, so that they do not move
        // in step.
        wander.seeds.x = static_cast<float>(Random::Range(0, kSeedRange));
        wander.seeds.y = static_cast<float>(Random::Range(0, kSeedRange));
        angle += 360.0f / static_cast<float>(_edge.size());
    }
}

void DoubleJumpTokenAnimation::OnUpdate() {
    const double time = Engine::Time::time() * _timeScale;
    for (std::size_t i = 0; i < _wanders.size(); ++i) {
        const auto& [angleOffset, seeds] = _wanders[i];
        const Data& data = _data[i];
        // Noise from 0 to 1 becomes a swing of -180 to 180 degrees; 0.75 gives 90.
        const float swing = (2.0f * Engine::PerlinNoise(time, seeds.y) - 1.0f) * 180.0f;
        const float distance = Lerp(data.radiusMin, data.radiusMax, Engine::PerlinNoise(seeds.x, time));

        _edge[i]->setRadius(Lerp(data.size, data.smallSize, _collect));
        // At the collected value of 0.9 a tenth of the motion is left: a swing of 90 degrees
        // shrinks to 9, and a distance of 0.8 to 0.35.
        _edge[i]->transform().setLocalPosition(Engine::Direction(Lerp(angleOffset + swing, angleOffset, _collect)) *
                                               Lerp(distance, kKnotRadius, _collect));
    }
}

}
