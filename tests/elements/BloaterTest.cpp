/*
 * Plays the practice level of a creature that swells and shrinks in a fixed cycle. The tests read
 * its state to time slings past it, compare the width of its collider with the world clock, and
 * count the pooled eyes it takes. Two of them stand in the level, "low" and "high", and the
 * helpers look them up by name on each call, so they also work after a reset.
 */
#include "elements/creatures/BloaterElement.h"

#include "engine/physics/Collider.h"
#include "game/GameEngine.h"
#include "game/player/Player.h"
#include "model/TemplatePoolManager.h"
#include "support/Scenario.h"

namespace Pelmo::Tests {
namespace {

using Game::ChallengeType;
using Game::Elements::BloaterElement;
using enum BloaterElement::State;

class BloaterTest : public Scenario {
protected:
    BloaterElement& bloater(const char* name = "low") const { return Element<BloaterElement>(name); }
    void WaitFor(BloaterElement::State state) {
        WaitUntil([&] { return bloater().state() == state; });
    }
    float DeadlyWidth(const char* name) const {
        return bloater(name).object().GetComponentInChildren<Engine::Collider>()->bounds().width;
    }
};

TEST_F(BloaterTest, KillsWhileSwollenAndIsPassedWhileSmall) {
    StartLevel("practice-bloater");
    JumpTo("hold1");
    WaitFor(Expanded);
    SlingAt(PlaceOf("hold2"));
    WaitUntil([&] { return player().IsDead(); }, 1.0);

    WaitUntil([&] { return !player().IsDead(); });
    Step(10);
    JumpTo("hold1");
    WaitFor(Shrinking);
    // Waiting for Small alone could return near the end of that phase, just before it swells
    // again. Going through Shrinking catches its beginning, which leaves the full 1.6 s for the
    // jump.
    WaitFor(Small);
    JumpTo("hold2");
    EXPECT_FALSE(player().IsDead());
}

TEST_F(BloaterTest, FollowsTheScaledClockAlsoWhenItStreamsInLate) {
    for (const auto& [challenge, speed] : {std::pair(ChallengeType::Default, 1.0f), {ChallengeType::Nightmare, 2.0f}}) {
        StartLevel("practice-bloater", challenge, "hold1");
        Step(30);
        ASSERT_LT(glm::distance(player().position(), PlaceOf("hold1")), 0.3f);
        // Small for 1.6 s, out for 1 s, and 0.7 s each way; the upper one is half a cycle ahead.
        for (int frame = 0; frame < 250; ++frame) {
            Step();
            for (const auto& [name, lead] : {std::pair("low", 0.0f), {"high", 2.0f}}) {
                // The phases add up to 4 s. At world time 1.25 and speed 2, the low one is at 2.5
                // and swollen, while the high one is at 4.5, which wraps to 0.5, and small.
                const float time = Engine::Repeat(engine().worldTime() * speed + lead, 4.0);
                // Both windows stop 0.1 s short of the phase's ends, so a frame of lag at a change
                // does not fail the test.
                if (time > 0.1f && time < 1.5f) ASSERT_LT(DeadlyWidth(name), 0.7f) << name << " at " << time;
                if (time > 2.4f && time < 3.2f) ASSERT_GT(DeadlyWidth(name), 2.3f) << name << " at " << time;
            }
        }
    }
}

TEST_F(BloaterTest, HandsItsEyesBackAndSurvivesOddPlacements) {
    StartLevel("practice-bloater");
    const auto& eyes = Utils::TemplatePoolManager::instance()->GetPool("BloaterEye", "common");
    const int atStart = eyes.allocatedCount();
    EXPECT_GE(atStart, 3);
    engine().ResetEngine(false, true);
    Step(2);
    // A higher count would mean that the reset kept eyes from the old creatures while the new ones
    // took their own.
    EXPECT_EQ(eyes.allocatedCount(), atStart);

    for (const char* name : {"_retractedTime", "_expandedTime"}) bloater().SetDynamicField({name, 0.0f});
    bloater().SetDynamicField({"_overlapTime", -0.7f});
    Step(5);
    EXPECT_EQ(bloater().state(), Small);
}

}
}
