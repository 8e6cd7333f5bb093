/*
 * Checks animation from the bottom up: the text form of keyframes, then clips played on scene
 * objects, then skeletons with tracks laid over each other. Fixtures register small JSON assets
 * and spawn one object that uses them, and tests advance time by whole frames, 60 to a second.
 * Curves are mostly linear, so expected values follow from the frame count. State carries over
 * between the steps of a test, so later numbers depend on the frames run before.
 */
#include <gmock/gmock.h>

#include "engine/animation/Animator.h"
#include "engine/animation/Rig.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/data/Json.h"
#include "framework/animation/AnimationController.h"
#include "support/EngineFixture.h"

namespace Pelmo::Tests {
namespace {

using namespace Engine;
using testing::HasSubstr;

// Tolerance for values reached by adding up frame times; final and held poses are mostly compared
// exactly.
constexpr float kClose = 1e-3f;

TEST(Keyframes, SamplesEachForm) {
    const struct {
        const char* text;
        float time;
        Vec2 expected;
    } cases[] = {
        {"1: 2, 2: 4", 0.0f, {2, 2}},       {"1: 2, 2: 4", 1.25f, {2.5f, 2.5f}},
        {"1: 2, 2: 4", 9.0f, {4, 4}},       {"0: 0, 1: 4 8 InQuad", 0.5f, {1, 2}},
        {"0: 1, 1: 3 Step", 0.99f, {1, 1}}, {"0: off, .5: on", 0.5f, {1, 1}},
        {"-.5 2", 3.0f, {-0.5f, 2}},        {"#ff3300", 0.0f, {1, 0.2f}},
        {"wave 2 -1 x2", 0.5f, {2, -1}},    {"wave 3 @.75; lag 1", 0.0f, {-3, -3}},
    };
    // Times before the first key or after the last hold the nearest value, and a single number
    // fills both components. At 0.5, InQuad gives a quarter of (4, 8), so (1, 2). The second
    // argument of Sample is the length that waves divide: "x2" over 4 seconds has a period of 2,
    // so 0.5 is a quarter turn and the wave is at its full (2, -1).
    for (const auto& [text, time, expected] : cases) {
        const Vec2 sample = Keyframes(text, Ease::Linear).Sample(time, 4.0f);
        EXPECT_LT(glm::distance(sample, expected), kClose) << text;
    }
}

TEST(Keyframes, RefusesMistakes) {
    for (const char* text : {"", " ", "0:", ": 1", "1: 0, 1: 1", "0: 1, 2", "-1: 0", "0: 1 Wobbly", "0: 1 2, 1: 1 2 3",
                             "1 2 3 4 5", "#12", "1e99", "wave", "wave 1 x0", "0: 1; lag", "0: A, 1: 2"}) {
        // Mistakes must show up when the text is parsed, before anything is sampled.
        EXPECT_THROW(Keyframes(text, Ease::Linear), Error) << text;
    }
}

class AnimatorTest : public EngineFixture {
protected:
    AnimatorTest() {
        // The lag in Grow delays the second target of "A*" by half a second against the first, and
        // a wave moves around the rest position instead of replacing it.
        assets.Add("Clips", "Lamp", R"({"clips": {
            "Slide": {"ease": "Linear", "A1:position.x": "0: 0, 1: 10", "events": {"Half": 0.5}},
            "Grow": {"ease": "Linear", "A*:scale": "0: 0, 1: 2; lag .5", "length": 2},
            "Flash": {"A2:active": "0: off, .1: on", "next": "Bob"},
            "Bob": {"loop": true, "length": 1, "A1:position": "wave 0 1", "A2:AnimationScaleTarget.scale": 3}}})");
        // A1 rests at (2, 5, 7). The three different numbers show which components a clip has left
        // alone.
        SceneObject& lamp = Spawn(R"({"components": {"Animator": {"_clips": "Lamp"}, "AnimationController": {}},
            "children": {"A1": {"position": [2, 5, 7]}, "A2": {"components": {"AnimationScaleTarget": {}}}}})");
        controller = lamp.GetComponent<AnimationController>();
        animator = lamp.GetComponent<Animator>();
        first = lamp.transform().Find("A1");
        second = lamp.transform().Find("A2");
        RunFrames(1);
    }

    AnimationController* controller;
    Animator* animator;
    Transform* first;
    Transform* second;
};

TEST_F(AnimatorTest, PlaysAtItsSpeedThenLeavesTheFieldAlone) {
    int halves = 0;
    animator->EventClipEvent.Add(animator, [&](Animator&, std::string_view) { ++halves; });
    // Play returns how long the clip will take: one second at double speed is 0.5. Six frames then
    // cover 0.1 * 2 = 0.2 of the clip, so x is 2.
    EXPECT_FLOAT_EQ(controller->Play("Slide", 2.0f), 0.5f);
    RunFrames(6);
    EXPECT_NEAR(first->position().x, 2.0f, kClose);
    RunFrames(60);
    EXPECT_EQ(first->position(), Vec3(10, 5, 7));
    EXPECT_EQ(halves, 1);

    // Once a clip has ended, the animator must not write its last value again, or other code could
    // never move the object.
    first->setLocalPosition(Vec2(-1, 0));
    RunFrames(1);
    EXPECT_EQ(first->position().x, -1.0f);

    // Played backwards from 0.75, there are 0.75 seconds left to the start. After 15 frames the
    // clip is at 0.5, where x is 5.
    EXPECT_FLOAT_EQ(controller->PlayFrom("Slide", 0.75f, -1.0f), 0.75f);
    RunFrames(15);
    EXPECT_NEAR(first->position().x, 5.0f, kClose);
}

TEST_F(AnimatorTest, HoldsAPoseAndPutsTheRestBack) {
    controller->SampleAndHold("Slide", 0.3f);
    EXPECT_NEAR(first->position().x, 3.0f, kClose);
    // The position is a fraction of the clip's length: 0.375 of 2 seconds is 0.75. A1 is then at
    // scale 1.5, and A2, half a second behind, at 0.25 seconds and scale 0.5. Slide's x returns to
    // its rest of 2 because Grow does not animate it.
    controller->SampleAndHold("Grow", 0.375f);
    RunFrames(10);
    EXPECT_EQ(first->position().x, 2.0f);
    EXPECT_EQ(first->localScale(), Vec2(1.5f));
    EXPECT_EQ(second->localScale(), Vec2(0.5f));

    controller->object().SetActive(false);
    // On an inactive object the call must change nothing.
    controller->SampleAndHold("Slide", 1.0f);
    EXPECT_EQ(first->position().x, 2.0f);
}

TEST_F(AnimatorTest, CrossFadesFromAFifthOfTheWay) {
    controller->SampleAndHold("Slide", 1.0f);
    controller->CrossFade("Grow", 1.0f, 1.0f);
    // The fade starts at a weight of 0.2, and 18 frames add 0.3. Grow leaves the position at rest,
    // so x is halfway between 10 and 2.
    RunFrames(18);
    EXPECT_NEAR(first->position().x, 6.0f, kClose);
    RunFrames(60);
    EXPECT_EQ(first->position().x, 2.0f);
}

TEST_F(AnimatorTest, GoesOnToTheNextClipOnEitherClock) {
    // With time stopped, Flash stays at its first key, which switches A2 off.
    Time::setTimeScale(0.0f);
    controller->Play("Flash", 1.0f);
    RunFrames(30);
    EXPECT_FALSE(second->object().activeSelf());

    animator->setRealTime(true);
    while (animator->currentClip() != "Bob") RunFrames(1);
    // Bob loops every second, so 75 frames end a quarter into its second round, at the top of the
    // wave: y is 5 + 1. The curve is flat there, so a small offset from the change of clips does
    // not matter.
    RunFrames(75);
    EXPECT_TRUE(second->object().activeSelf());
    EXPECT_EQ(second->localScale(), Vec2(3.0f));
    EXPECT_LT(glm::distance(first->position(), Vec3(2, 6, 7)), kClose);
}

TEST_F(AnimatorTest, ReportsMissingClipsAndFields) {
    // A missing clip yields a length of zero and a logged error, not an exception; a misspelt
    // field is logged too.
    EXPECT_EQ(controller->Play("Dance", 1.0f), 0.0f);
    assets.Add("Clips", "Typo", R"({"clips": {"Spin": {":rotaton": 1}}})");
    Spawn(R"({"components": {"Animator": {"_clips": "Typo", "_default": "Spin"}}})");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("Dance"), HasSubstr("rotaton")));
}

class RigTest : public EngineFixture {
protected:
    RigTest() {
        assets.Add("Rig", "Bud", R"({"bones": {"Tip": {"at": [0, 1]}}, "clips": {"Pop": {"Tip:position.y": 1}}})");
        assets.Add("Rig", "Plant", R"({
            "bones": {
                "Stem": {"chain": 2, "length": 2},
                "Leaf": {"parent": "Stem2", "mirror": true, "at": [1, 0]},
                "Petal": {"ring": 4, "at": [0, 3]},
                "Bud": {"parent": "Stem2", "rig": "Bud", "scale": 2}
            },
            "clips": {
                "Lean": {"ease": "Linear", "Stem1:rotation": "0: 0, 1: 90", "events": {"Creak": 0.25}},
                "Droop": {"mix": 0, "Stem1:rotation": -40, "length": 1},
                "Spread": {"Leaf*:position.x": 1}
            }})");
        rig = Spawn(R"({"components": {"SkeletonAnimation": {"_rig": "Plant"}}})").GetComponent<SkeletonAnimation>();
    }

    // Distance of the bone's origin from where it should be, so one number covers both axes.
    float Off(const char* bone, Vec2 expected) const {
        return glm::distance(rig->BoneToWorld(rig->skeleton().RequireBone(bone)).origin, expected);
    }
    // Index 0 is Stem1, the first bone that the rig expands to.
    float lean() const { return rig->skeleton().localRotation(0); }

    SkeletonAnimation* rig;
};

TEST_F(RigTest, ExpandsChainsCopiesAndGrafts) {
    // A ring of four turns each copy by a quarter, so the second petal goes from (0, 3) to (3, 0).
    EXPECT_LT(Off("Petal2", {3, 0}), kClose);
    rig->SetAnimation(0, "Spread", false);
    rig->SetAnimation(1, "Pop", false);
    // The stem's length is shared by its two links, so Stem2 starts at (0, 1) and a leaf rests at
    // (1, 1). Spread adds 1 to x, and the mirrored copy moves the other way. The grafted bud is
    // scaled by 2, so its tip at 1 + 1 lands at 1 + 2 * 2 = 5.
    EXPECT_LT(Off("Leaf1", {2, 1}), kClose);
    EXPECT_LT(Off("Leaf2", {-2, 1}), kClose);
    EXPECT_LT(Off("Tip", {0, 5}), kClose);

    // Setting the track's time poses it with no frame run. Stem1 turns by 90 degrees and carries
    // the tip from (0, 5) to (-5, 0).
    rig->SetAnimation(2, "Lean", false).trackTime = 1.0;
    EXPECT_LT(Off("Tip", {-5, 0}), kClose);
    rig->ClearState();
    EXPECT_LT(Off("Tip", {0, 3}), kClose);
}

TEST_F(RigTest, QueuesAndFadesOutToTheTrackBelow) {
    int creaks = 0;
    rig->EventClipEvent.Add(rig, [&](SkeletonAnimation&, std::string_view) { ++creaks; });
    // Lean loops below while track 1 starts empty, takes Droop after half a second and then fades
    // out over one second. Droop has no mix, so it covers Lean at once.
    rig->SetAnimation(0, "Lean", true);
    rig->SetEmptyAnimation(1, 0.0f);
    rig->AddAnimation(1, "Droop", false, 0.5f);
    rig->AddEmptyAnimation(1, 1.0f, 0.0f);

    RunFrames(20);
    EXPECT_NEAR(lean(), 30.0f, 0.01f);
    RunFrames(40);
    EXPECT_EQ(lean(), -40.0f);
    RunFrames(70);  // Two thirds of the way back to a lean of 15.
    EXPECT_NEAR(lean(), Lerp(-40.0f, 15.0f, 2.0f / 3.0f), 0.01f);
    RunFrames(30);
    EXPECT_NEAR(lean(), 60.0f, 0.01f);
    EXPECT_EQ(rig->GetCurrent(1)->name(), "<empty>");
    // Creak is due at 0.25, 1.25 and 2.25 seconds, within the 160 frames run. It must fire even
    // while Droop hides the track.
    EXPECT_EQ(creaks, 3);
}

TEST_F(RigTest, PosesTheSameWhetherOrNotItIsWatched) {
    auto& watched = *Instantiate(rig->object()).GetComponent<SkeletonAnimation>();
    for (const char* clip : {"Droop", "Lean", "Spread", "Lean"}) {
        rig->SetAnimation(0, clip, true);
        watched.SetAnimation(0, clip, true);
        for (int frame = 0; frame < 4; ++frame) {
            RunFrames(1);
            // Reading the skeleton makes the copy pose itself at each frame, while the other is
            // read only at the end. Changing clips after four frames leaves mixes unfinished,
            // where skipped work would show.
            watched.skeleton();
        }
    }
    EXPECT_THAT(rig->skeleton().EditPose(), testing::ElementsAreArray(watched.skeleton().EditPose()));
}

TEST_F(RigTest, RefusesMistakes) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"bones": {"A": {"parent": "B"}, "B": {}}})", "no earlier bone"},
        {R"({"bones": {"A": {"chain": 3}}})", "length"},
        {R"({"bones": {"A": {"ring": 0}}})", "1 to 64"},
        {R"({"bones": {"A": {}}, "clips": {"C": {"B:scale": 1}}})", "no such bone"},
        {R"({"bones": {"A": {}}, "clips": {"C": {"A:rotation": "1 2"}}})", "found 2"},
        {R"({"bones": {"A": {}}, "clips": {"C": {"A:scale": "wave 1"}}})", "length"},
        {R"({"bones": {"A": {"rig": "Bad6"}}})", "Bad6"},
    };
    // The index names the assets Bad0 to Bad6, and the last case grafts Bad6, which is itself.
    // Adding or removing a case before it shifts the number, so its text must change too.
    for (int index = 0; const auto& [json, complaint] : cases) {
        const std::string name = "Bad" + std::to_string(index++);
        assets.Add("Rig", name, json);
        EXPECT_THAT([&] { Assets::Get<Rig>(name); }, testing::ThrowsMessage<DataError>(HasSubstr(complaint)));
    }
}

}
}
