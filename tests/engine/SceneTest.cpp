/*
 * Builds small scenes in code, sets up work on them, lets a counted number of frames pass and
 * compares what ran, or when, with an expected result. Probe hands its callbacks to a function,
 * Note makes a function that appends a text to notes, and After and InTurn wrap such functions in
 * routines, so one list can show the order of callbacks, routines and tweens. The job test stands
 * apart and makes its own World.
 */
#include <gmock/gmock.h>

#include "engine/core/Input.h"
#include "engine/core/Jobs.h"
#include "engine/data/Register.h"
#include "engine/scene/Tween.h"
#include "framework/Singleton.h"
#include "support/EngineFixture.h"

namespace Pelmo::Tests {
namespace {

using namespace Engine;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

/// Reports each callback to a function.
class Probe final : public Component {
public:
    explicit Probe(std::function<void(std::string_view)> report = [](auto) {}) : _report(std::move(report)) {}

private:
    void OnWake() override { _report("wake"); }
    void OnEnable() override { _report("enable"); }
    void OnStart() override { _report("start"); }
    void OnFixedUpdate() override { _report("fixed"); }
    void OnUpdate() override { _report("update"); }
    void OnLateUpdate() override { _report("late"); }
    void OnDisable() override { _report("disable"); }
    void OnDestroy() override { _report("destroy"); }

    std::function<void(std::string_view)> _report;
};

class ProbeService final : public Kavu::Singleton<ProbeService> {
    BOOST_DESCRIBE_CLASS(ProbeService, (Kavu::Singleton<ProbeService>), (), (), ())
};
ENGINE_REGISTER(ProbeService, "Pelmo.Tests.ProbeService");

// Both parameters are taken by value because a coroutine keeps them in its own frame; references
// to the caller's temporaries would dangle once the wait outlives the call.
Routine After(Wait wait, std::function<void()> call) {
    co_await wait;
    call();
}

Routine InTurn(Routine first, Routine second) {
    co_await std::move(first);
    co_await std::move(second);
}

class SceneTest : public EngineFixture {
protected:
    Probe& AddProbe() { return SceneObject::Create("Probe").AddComponent<Probe>(); }
    std::function<void()> Note(std::string text) {
        return [this, text] { notes.push_back(text); };
    }

    std::vector<std::string> notes;
};

TEST_F(SceneTest, AFrameRunsItsPhasesInOrder) {
    auto& probe = SceneObject::Create("Probe").AddComponent<Probe>([&](auto step) { notes.emplace_back(step); });
    // The work is set up in another order than it is expected to run in, so the list comes out
    // right only if the phase decides and not the order of registration.
    probe.StartRoutine(After(EndOfFrame(), Note("end of frame")));
    Tween::Timer(&probe, 0.0f).OnComplete(Note("tween"));
    probe.StartRoutine(After(NextFrame(), Note("routine")));
    probe.StartRoutine(After(FixedStep(), Note("after step")));
    // Although this is called before the frame, the object lives through the whole of it: disable
    // and destroy come after the end-of-frame routine.
    probe.object().Destroy();
    RunFrames(1);
    EXPECT_THAT(notes, ElementsAre("wake", "enable", "start", "fixed", "after step", "update", "routine", "tween",
                                   "late", "end of frame", "disable", "destroy"));
}

TEST_F(SceneTest, WaitsFollowTheirOwnClocks) {
    Probe& probe = AddProbe();
    Time::setTimeScale(0.5f);
    std::map<std::string, std::int64_t> frames;
    const auto stamp = [&](std::string name) { return [&frames, name] { frames[name] = Time::frameCount(); }; };
    const RoutineHandle game = probe.StartRoutine(After(Seconds(0.2f), stamp("game")));
    probe.StartRoutine(After(RealSeconds(0.2f), stamp("real")));
    // A condition that already holds costs no frame, hence the stamp 0. The second half polls the
    // handle of the game routine and ends in the same frame.
    probe.StartRoutine(InTurn(After(Until([] { return true; }), stamp("at once")),
                              After(Until([game] { return !game.IsRunning(); }), stamp("joined"))));
    probe.CallLater("kept", 0.1f, stamp("call"));
    probe.CallLater("dropped", 0.1f, stamp("dropped"));
    probe.CancelCalls("dropped");
    Tween::Timer(&probe, 0.1f).SetDelay(0.2f).SetUnscaled().OnComplete(stamp("tween"));
    RunFrames(60);
    // A frame is 1/60 s of real time. 0.2 real seconds are 12 frames; at half speed 0.2 game
    // seconds are 24 and the call's 0.1 are 12; the unscaled tween takes 0.2 + 0.1 real seconds,
    // 18 frames. A cancelled call must leave no entry.
    const decltype(frames) expected{{"at once", 0}, {"real", 12}, {"call", 12},
                                    {"tween", 18},  {"game", 24}, {"joined", 24}};
    EXPECT_EQ(frames, expected);
}

TEST_F(SceneTest, WhatAnObjectOwnsEndsWithItEvenFromInside) {
    const std::function<void(Probe&)> endings[] = {
        [](Probe& probe) { probe.object().Destroy(); },
        [](Probe& probe) { probe.DestroyComponent(); },
    };
    for (const auto& end : endings) {
        Event<> event;
        const Handle<Probe> probe = &AddProbe();
        event.Add(probe, Note("event"));
        probe->StartRoutine(InTurn(After(NextFrame(), [&] { end(*probe); }), After(NextFrame(), Note("routine"))));
        Tween::Timer(probe, 0.1f).OnUpdate([&] { end(*probe); }).OnComplete(Note("tween"));
        probe->CallLater("call", 0.1, Note("call"));
        // Ten frames are about 0.17 s, longer than the 0.1 s of the tween and the call, so silence
        // shows that they ended and were not just waiting.
        RunFrames(10);
        event();
        EXPECT_EQ(probe.get(), nullptr);
        EXPECT_THROW(probe->enabled(), Error);
        EXPECT_THAT(notes, ElementsAre());
    }
}

TEST_F(SceneTest, ARoutineThatSwitchesItsObjectOffStopsAtItsNextWait) {
    Probe& probe = AddProbe();
    const auto blink = [&] {
        // The object is active again before the routine reaches its next wait, so the switching
        // off itself must stop the routine; a later look at the active state would miss it.
        probe.object().SetActive(false);
        probe.object().SetActive(true);
    };
    probe.StartRoutine(InTurn(After(NextFrame(), blink), After(NextFrame(), Note("went on"))));
    RunFrames(5);
    EXPECT_THAT(notes, ElementsAre());
}

TEST_F(SceneTest, AnExceptionEndsOnlyItsCallbackAndNamesTheObject) {
    Probe& probe = AddProbe();
    probe.StartRoutine(InTurn(After(NextFrame(), [] { throw Error("boom"); }), After(NextFrame(), Note("went on"))));
    probe.StartRoutine(After(NextFrame(), Note("other")));
    RunFrames(3);
    EXPECT_THAT(notes, ElementsAre("other"));
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("boom"), HasSubstr("Probe"))));
}

TEST_F(SceneTest, HandlersMayChangeOrDestroyTheEventBeingRaised) {
    const Object first, second, third;
    auto event = std::make_unique<Event<>>();
    event->Add(&first, [&] {
        event->Remove(&first);
        // The second handler is removed before its turn and must not be called, while handlers
        // added during a raise wait for the next one.
        event->Remove(&second);
        event->Add(&third, [&] { event.reset(); });
        // In the second raise the handler before this one destroys the event, so raising must stop
        // there without reading the event again.
        event->Add(&third, Note("after its end"));
    });
    event->Add(&second, Note("removed"));
    (*event)();
    ASSERT_NE(event, nullptr);
    (*event)();
    EXPECT_EQ(event, nullptr);
    EXPECT_THAT(notes, ElementsAre());
}

TEST_F(SceneTest, ATweenStartsFromTheValueAfterItsDelayAndEndsExactly) {
    Probe& probe = AddProbe();
    float value = 0.0f;
    Tween::Field(&probe, value, 3.0f, 1.0f).SetDelay(0.5f).SetEase(Ease::InQuad).OnComplete(Note("done"));
    // The start is read when the delay ends, so the tween runs from 1, not 0. After 60 frames half
    // of its second has passed: 0.5 squared is 0.25, and 1 + 0.25 * (3 - 1) = 1.5.
    value = 1.0f;
    RunFrames(60);
    EXPECT_NEAR(value, 1.5f, 1e-4f);
    Tween::CompleteAll(&probe);
    EXPECT_EQ(value, 3.0f);
    EXPECT_FALSE(Tween::IsTweening(&probe));
    RunFrames(60);
    EXPECT_THAT(notes, ElementsAre("done"));
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseAndUnloadingSparesKeptObjects) {
    assets.Add("Template", "Stage", R"({"children": {"Arm": {"position": [1, 2, 3], "rotation": 90, "scale": [-2, 2],
        "children": {"Hand": {"position": [1, 0, 1], "rotation": 30}, "Thumb": {}}}}})");
    Scene& scene = Scenes::instance().Load("Stage");
    const Handle<Transform> hand = scene.Find("Arm/Hand");
    const Handle<Transform> thumb = scene.Find("Arm/Thumb");
    const Vec2 tip = hand->TransformPoint({1, 1});
    hand->object().KeepAcrossScenes();
    Scenes::instance().Unload(scene);
    RunFrames(1);
    EXPECT_EQ(thumb.get(), nullptr);
    // By hand: (1, 0) scaled by -2 is (-2, 0), turned by 90 degrees (0, -2), moved by (1, 2) it is
    // (1, 0), with depth 3 + 1 = 4. The tip lies off the pivot, so it catches a lost turn or
    // mirroring.
    EXPECT_LT(glm::distance(hand->position(), Vec3(1, 0, 4)), 1e-5f);
    EXPECT_LT(glm::distance(hand->TransformPoint({1, 1}), tip), 1e-5f);
}

TEST_F(SceneTest, ASingletonIsMadeOnceAndASecondRemovesItself) {
    const auto service = ProbeService::instance();
    EXPECT_EQ(service->object().name(), "ProbeService");
    // The last part of the registered name is enough here, while the message below gives the full
    // name.
    const Handle<SceneObject> second = &Spawn(R"({"components": {"ProbeService": {}}})");
    RunFrames(1);
    EXPECT_EQ(second.get(), nullptr);
    EXPECT_EQ(ProbeService::instance().get(), service.get());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Instance of Pelmo.Tests.ProbeService already exists, removing")));

    service->object().Destroy();
    RunFrames(1);
    // Once quitting is announced, instance() gives null instead of making another object.
    world.NotifyQuit();
    EXPECT_EQ(ProbeService::instance().get(), nullptr);
}

TEST_F(SceneTest, AFlickWithinOneFrameIsSeenWhole) {
    Input& input = Input::instance();
    input.PushDown({1, 1});
    input.PushMove({5, 5});
    input.PushUp();
    // The three pushes came before one frame but are played out one per frame, so a quick flick is
    // not lost.
    RunFrames(1);
    EXPECT_TRUE(input.WasPressed() && input.position() == Vec2(1, 1));
    RunFrames(1);
    EXPECT_TRUE(input.IsHeld() && input.position() == Vec2(5, 5));
    RunFrames(1);
    EXPECT_TRUE(input.WasReleased() && !input.IsHeld());
}

TEST(JobsTest, DependentJobsGiveTheSameResultWithAnyNumberOfWorkers) {
    // With no workers at all the chain must still finish.
    for (const int workerCount : {0, 8}) {
        const World world({workerCount});
        std::vector<int> values(1000);
        int sum = 0;
        const JobHandle fill = Jobs::Schedule([&] { std::ranges::fill(values, 2); });
        const auto scale = [&](int begin, int end) {
            for (int i = begin; i < end; ++i) values[i] *= i;
        };
        const auto add = [&] {
            for (const int value : values) sum += value;
        };
        // Waiting for the last job is enough, since handles link fill, scale and add. The jobs
        // hold references to locals, so Complete must come before those leave scope. The sum of 2
        // * i for i up to 999 is 999 * 1000.
        Jobs::Schedule(add, Jobs::ParallelFor(1000, 7, scale, fill)).Complete();
        EXPECT_EQ(sum, 999 * 1000);
    }
}

}
}
