/*
 * Throws a droplet up at random intervals and leaves its fall to the physics body. The timer is
 * set at the start and again at each launch.
 */
#include "render/metaballs/MetaballParticle.h"

#include "engine/core/Random.h"
#include "engine/data/Register.h"
#include "engine/physics/RigidBody.h"
#include "render/metaballs/MetaballCircleDisplay.h"

namespace Pelmo::Game {

using namespace Engine;

ENGINE_REGISTER(MetaballParticle, "MetaballParticle");

namespace {

constexpr float kStartHeight = -1.0f;
constexpr float kStartSpread = 1.0f;
constexpr Vec2 kInterval(3.0f, 8.0f);
constexpr Vec2 kRadius(0.03f, 0.08f);
constexpr float kSidewaysImpulse = 1.3f;
constexpr Vec2 kUpwardImpulse(5.0f, 7.5f);

}

void MetaballParticle::ScheduleRespawn() {
    _respawnTime = Time::time() + Random::Range(kInterval.x, kInterval.y);
}

void MetaballParticle::OnUpdate() {
    // Both conditions must hold, so a droplet still in the air when its time comes is not snatched
    // back. The wait counts from the launch: thrown at 10 s, it flies again at 13 s at the
    // earliest.
    if (transform().localPosition().y < kStartHeight && Time::time() > _respawnTime) Respawn();
}

void MetaballParticle::Respawn() {
    ScheduleRespawn();
    transform().setLocalPosition(Vec3(Random::Range(-kStartSpread, kStartSpread), kStartHeight, 0.0f));
    RequireComponent<MetaballCircleDisplay>().setRadius(Random::Range(kRadius.x, kRadius.y));
    auto& body = RequireComponent<RigidBody>();
    // Without this the speed of the fall would eat into the new impulse.
    body.setVelocity(Vec2(0.0f));
    const float sideways = Random::Range(-kSidewaysImpulse, kSidewaysImpulse);
    body.AddImpulse({sideways, Random::Range(kUpwardImpulse.x, kUpwardImpulse.y)});
}

}
