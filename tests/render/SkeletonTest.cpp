/*
 * Checks a four-bone arm posed by clips and by a solver that bends it towards a target. SpawnArm
 * builds an object whose children are the target, a follower on the last bone and a collider laid
 * along the bones, so the pose can be read from ordinary transforms and points. A solve takes
 * effect one frame after it starts, which is why tests count frames and also destroy an arm
 * between the two.
 */
#include "engine/animation/SkeletonAnimation.h"
#include "engine/physics/Collider.h"
#include "render/skeleton/SkeletonCCDSolver.h"
#include "render/skeleton/SkeletonUtils.h"
#include "support/EngineFixture.h"

namespace Pelmo::Tests {
namespace {

using namespace Engine;
namespace SkeletonUtils = Pelmo::Skeleton::SkeletonUtils;

class SkeletonTest : public EngineFixture {
protected:
    SkeletonTest() {
        // Unposed, the fourth bone starts at {0, 3}, which is where the tests expect an idle tip.
        assets.Add("Rig", "Arm", R"({"bones": {"Arm": {"chain": 4, "length": 4}}, "clips": {
            "Sink": {"ease": "Linear", "Arm1:position.y": "0: 0, 2: -2", "events": {"Splash": 0.7}}}})");
    }

    /// Its children are the target, an object on the tip, and a collider along two bones.
    Transform& SpawnArm(Vec2 scale, float weight) {
        // The text is a format string, so the braces of the JSON are doubled and the single pairs
        // take the scale and the weight.
        constexpr auto kJson = R"({{"position": [5, 5], "rotation": 30, "scale": [{}, {}], "components": {{
            "SkeletonAnimation": {{"_rig": "Arm"}},
            "SkeletonCCDSolver": {{"_animation": ".", "_boneNames": ["Arm1", "Arm2", "Arm3", "Arm4"],
                                  "_tipBoneName": "Arm4", "_target": "Target", "_weight": {}, "_iterations": 40}}}},
            "children": {{
                "Target": {{"position": [1.5, 1.5]}},
                "Tip": {{"components": {{"BoneFollower": {{"_animation": "..", "_boneName": "Arm4"}}}}}},
                "Edge": {{"components": {{"EdgeCollider": {{}},
                    "BoneCollider": {{"_animation": "..", "_boneNames": ["Arm1", "Arm4"], "_clampY": -0.5}}}}}}}}}})";
        return Spawn(fmt::format(kJson, scale.x, scale.y, weight)).transform();
    }

    // Local to the arm, so its position, rotation and mirroring drop out and all arms compare with
    // the same numbers.
    static Vec2 TipOf(const Transform& arm) { return arm.Find("Tip")->localPosition(); }
};

TEST_F(SkeletonTest, ReachesItsTargetOneFrameLaterAlsoWhenMirrored) {
    const Transform& plain = SpawnArm({1, 1}, 1.0f);
    const Transform& mirrored = SpawnArm({-2, 2}, 1.0f);
    const Transform& off = SpawnArm({1, 1}, 0.0f);
    RunFrames(1);
    // The first frame still shows the rest pose, as the solve's result comes with the next.
    EXPECT_LT(glm::distance(TipOf(plain), Vec2(0, 3)), 0.01f);
    RunFrames(1);
    EXPECT_LT(glm::distance(TipOf(plain), Vec2(1.5f)), 0.05f);
    EXPECT_LT(glm::distance(TipOf(mirrored), Vec2(1.5f)), 0.05f);
    // A weight of zero leaves the arm alone.
    EXPECT_LT(glm::distance(TipOf(off), Vec2(0, 3)), 0.01f);

    plain.Find("Target")->setLocalPosition(Vec2(0.0f));  // On a joint.
    RunFrames(2);
    // The target sits on the arm's root, where directions towards it have no length. The tip only
    // has to stay within its reach of 3, and a NaN would fail this too.
    EXPECT_LT(glm::length(TipOf(plain)), 3.01f);
    plain.object().Destroy();  // With a solve under way.
    RunFrames(2);
}

TEST_F(SkeletonTest, HoldsAClipAndKeepsTheColliderAboveItsFloor) {
    const Transform& arm = SpawnArm({1, 1}, 0.0f);
    auto& rig = arm.RequireComponent<SkeletonAnimation>();
    EXPECT_EQ(SkeletonUtils::GetAnimationDuration(rig, "Sink"), 2.0f);
    EXPECT_EQ(SkeletonUtils::GetEventTime(rig, "Sink", "Splash"), 0.7f);
    // An unknown event answers -1, which cannot be mistaken for a time in the clip.
    EXPECT_EQ(SkeletonUtils::GetEventTime(rig, "Sink", "Thud"), -1.0f);

    SkeletonUtils::SampleAndHold(rig, "Sink", 0.25f, 0);
    RunFrames(5);
    // The time is a share of the clip: 0.5 of two seconds is one second, where the bones have sunk
    // by 1. The new hold replaces the earlier one and must last through the frames that follow.
    SkeletonUtils::SampleAndHold(rig, "Sink", 0.5f, 0);
    RunFrames(20);
    const auto points = arm.Find("Edge")->RequireComponent<EdgeCollider>().points();
    ASSERT_EQ(points.size(), 2U);
    // The first bone is at -1 and is clamped to -0.5. The fourth has sunk from 3 to 2, is above
    // the floor and keeps its height.
    EXPECT_EQ(points[0].y, -0.5f);
    EXPECT_NEAR(points[1].y, 2.0f, 1e-3f);
}

}
}
