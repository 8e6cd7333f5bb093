/*
 * Checks the controller that tracks active chasers, on a bare engine scene instead of a level. The
 * fixture creates the controller and counts its change events. The tests then toggle or destroy
 * chasers, or spawn a blocking element, run a few frames and read the controller back.
 */
#include "elements/creatures/ChaserController.h"

#include "elements/creatures/BlockChaserElement.h"
#include "elements/creatures/ChaserElement.h"
#include "support/EngineFixture.h"

namespace Pelmo::Tests {
namespace {

using namespace Engine;
using Game::ChaserController;
using Game::Elements::BlockChaserElement;
using Game::Elements::ChaserElement;

class ChaserControllerTest : public EngineFixture {
protected:
    ChaserControllerTest() {
        chasers.EventChanged.Add(&chasers, [this](ChaserController&) { ++changes; });
    }

    /// Left inactive, a chaser needs no body and stays where it is put. ChaserTest has those that hop.
    static ChaserElement& Wake(float y) {
        SceneObject& object = SceneObject::Create("Chaser");
        object.SetActive(false);
        auto& chaser = object.AddComponent<ChaserElement>();
        chaser.transform().setPosition(Vec2(0, y));
        chaser.ToggleChasing(true);
        return chaser;
    }

    ChaserController& chasers = SceneObject::Create("Chasers").AddComponent<ChaserController>();
    int changes = 0;
};

TEST_F(ChaserControllerTest, TracksTheChaseAndItsLowestLiveMember) {
    ChaserElement& high = Wake(9);
    ChaserElement& low = Wake(4);
    // Waking the same chaser twice must still leave it listed once, hence the size of 2 below.
    low.ToggleChasing(true);
    RunFrames(8);
    EXPECT_EQ(chasers.chasing().size(), 2);
    EXPECT_EQ(chasers.minChaserY(), 4);
    // Two chasers joined, yet one event is expected. With the total of 2 at the end, it marks the
    // start and the end of a chase, not a change of members.
    EXPECT_EQ(changes, 1);

    low.ToggleChasing(false);
    RunFrames(8);
    EXPECT_EQ(chasers.minChaserY(), 9);

    high.object().Destroy();
    RunFrames(8);
    EXPECT_FALSE(chasers.IsChasingPlayer());
    EXPECT_EQ(chasers.minChaserY(), kMaxFloat);
    EXPECT_EQ(changes, 2);

    chasers.object().Destroy();
    RunFrames(1);
    EXPECT_FALSE(ChaserController::instance());
}

TEST_F(ChaserControllerTest, OnlyABlockThatIsSwitchedOnEndsTheChase) {
    Wake(1);
    const ChaserElement& second = Wake(2);
    Spawn(R"({"components": {"RigidBody": {"_gravityScale": 0}, "CircleCollider": {}}})");
    for (const bool disable : {false, true}) {
        SceneObject& block =
            Spawn(R"({"components": {"BoxCollider": {"_isTrigger": true}, "BlockChaserElement": {}}})");
        // The switched-off block has to come first, because the second one ends the chase that
        // both rounds look at. The body spawned above has no gravity, so it is still in place to
        // meet either block.
        block.RequireComponent<BlockChaserElement>().SetDynamicField({"_disable", disable ? 1.0f : -1.0f, {}});
        RunFrames(3);
        EXPECT_EQ(second.IsChasing(), !disable);
        EXPECT_EQ(chasers.IsChasingPlayer(), !disable);
    }
}

}
}
