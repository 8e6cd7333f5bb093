/*
 * Times World::RunFrame over a scene of a thousand objects that is built once, before the timed
 * loop. The object's index decides its load: colliders and bodies come first, then blinking
 * routines, then tweens, and spinners fill the rest. Warm-up frames run before the allocation
 * counter is read, so what the scene allocates while it starts stays out of the figure.
 */
#include <benchmark/benchmark.h>

#include "Allocations.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Tween.h"
#include "engine/scene/World.h"

namespace {

using namespace Engine;

constexpr int kObjects = 1000;
constexpr int kColliders = 300;
constexpr int kRoutines = 100;
constexpr int kTweens = 100;
constexpr int kWarmUpFrames = 240;

class Spinner final : public Component {
    void OnUpdate() override { transform().setLocalRotation(transform().localRotation() + Time::deltaTime()); }
};

Routine Blink(Handle<Transform> target) {
    for (;;) {
        target->setLocalScale(-target->localScale());
        co_await NextFrame();
        co_await Seconds(0.1);
    }
}

/// In threes: a ledge, a ball on it, and a trigger around both. One ball in ten never comes to rest.
void AddCollider(SceneObject& object, int index) {
    // Groups stand four units apart in rows of ten, and the ball starts one unit above its ledge.
    // Index 34 is in group 11 with remainder 1, so it lands at (1, 1) * 4 + (0, 1) = (4, 5).
    const int group = index / 3;
    object.transform().setPosition(Vec2(group % 10, group / 10) * 4.0f + Vec2(0, index % 3 == 1));
    if (index % 3 == 0) {
        object.AddComponent<BoxCollider>();
    } else if (index % 3 == 1) {
        auto& body = object.AddComponent<RigidBody>();
        object.AddComponent<CircleCollider>();
        if (group % 10 != 0) return;
        // The ball is a parameter and not a capture: a coroutine keeps copies of its parameters,
        // while captures would die with this temporary lambda at the end of the statement.
        body.StartRoutine([](Handle<RigidBody> ball) -> Routine {
            for (;; co_await Seconds(0.7)) ball->setVelocity({0, 3});
        }(&body));
    } else {
        auto& trigger = object.AddComponent<CircleCollider>();
        trigger.setRadius(0.7f);
        trigger.SetIsTrigger(true);
    }
}

/// The engine alone, with no drawing.
void BusyFrame(benchmark::State& state) {
    World world;
    for (int i = 0; i < kObjects; ++i) {
        SceneObject& object = SceneObject::Create("Thing");
        Transform& transform = object.transform();
        if (i < kColliders) {
            AddCollider(object, i);
        } else if (i < kColliders + kRoutines) {
            transform.StartRoutine(Blink(&transform));
        } else if (i < kColliders + kRoutines + kTweens) {
            Tween::Move(transform, {9, 9}, 1e6f);
        } else {
            object.AddComponent<Spinner>();
        }
    }
    for (int i = 0; i < kWarmUpFrames; ++i) world.RunFrame(Time::kFixedDeltaTime);

    const std::int64_t before = Pelmo::Bench::AllocationCount();
    for ([[maybe_unused]] auto frame : state) world.RunFrame(Time::kFixedDeltaTime);
    // The counter divides by the number of iterations, so 500 allocations in 1000 frames show as
    // 0.5.
    state.counters["allocations"] = {double(Pelmo::Bench::AllocationCount() - before),
                                     benchmark::Counter::kAvgIterations};
}
BENCHMARK(BusyFrame)->Unit(benchmark::kMillisecond);

}
