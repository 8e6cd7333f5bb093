/*
 * Plays the levels with deadly elements: thorns, moving death areas and a two-sided spinner. The
 * tests steer by timing, waiting until a hazard reaches a chosen phase before they launch the
 * creature, and then look for death, a fling or safe passage. Others restart the engine and check
 * that the scenery and the spinner come back as they were.
 */
#include "elements/hazards/DeathWallElement.h"
#include "elements/hazards/DoubleSidedElement.h"
#include "elements/hazards/MovingDeathArea.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/GameEngine.h"
#include "game/player/Player.h"
#include "render/grass/GrassRenderer.h"
#include "support/Scenario.h"

namespace Pelmo::Tests {
namespace {

using Engine::Vec2;
using Game::ChallengeType;
using namespace Game::Elements;

class HazardsTest : public Scenario {
protected:
    void ExpectDeath() {
        WaitUntil([&] { return player().IsDead(); }, 1.5);
    }
    // Returns x, y and height of each blade in the group's layer. The matrices and the packed data
    // run in parallel, so one index serves both. Sorting makes the comparison across a reset
    // independent of the order in which blades were added.
    static std::vector<std::array<float, 3>> Blades(Game::Level::ThemeGroup group) {
        const auto grass = Game::GrassRenderer::instance();
        const auto& layer = grass->layer(grass->GetLayer(group, 0.0f));
        std::vector<std::array<float, 3>> blades;
        for (std::size_t i = 0; i < layer.matrices().size(); ++i) {
            blades.push_back({layer.matrices()[i].origin.x, layer.matrices()[i].origin.y, layer.packedData()[i].z});
        }
        std::ranges::sort(blades);
        return blades;
    }
    DoubleSidedElement& spinner() const { return Element<DoubleSidedElement>("spinner"); }
};

TEST_F(HazardsTest, ThornsKillAlongAllThatTheyShowEvenWithTwoPoints) {
    StartLevel("practice-thorns");
    const auto& hedge = Element<DeathWallElement>("hedge");
    ASSERT_EQ(hedge.points().size(), 2u);
    const Engine::Rect deadly = hedge.RequireComponent<Engine::Collider>().bounds();
    EXPECT_NEAR(deadly.xMin(), -2.8f, 0.02f);
    EXPECT_NEAR(deadly.xMax(), 0.1f, 0.02f);

    JumpTo("hold1");
    SlingAt(PlaceOf("hold1") + Vec2(-2.4f, 1.5f));
    ExpectDeath();
}

TEST_F(HazardsTest, ThornsAndVinesComeBackTheSameAfterAReset) {
    using enum Game::Level::ThemeGroup;
    StartLevel("practice-thorns");
    Step(5);
    const auto thorns = Blades(DeathWall);
    const auto leaves = Blades(FoliageFront1);
    EXPECT_GT(thorns.size(), 50u);
    // The ASSERT stops at the first blade out of range, which avoids one failure message per
    // blade.
    for (const auto& [x, y, height] : thorns) ASSERT_TRUE(height >= 0.35f && height <= 0.6f) << height;
    EXPECT_TRUE(std::ranges::any_of(leaves, [](const auto& leaf) { return std::abs(leaf[1] - 8.0f) < 0.001f; }));

    engine().ResetEngine(true, true);
    Step(5);
    // Compares the floats exactly, so a reset has to rebuild the same blades and not merely
    // similar ones.
    EXPECT_EQ(Blades(DeathWall), thorns);
    EXPECT_EQ(Blades(FoliageFront1), leaves);
}

TEST_F(HazardsTest, AnAmoebaKillsInTheMiddleOfItsSwingAndIsPassedAtItsEnd) {
    // Distance of the moving body from the middle line, whichever side it is on.
    const auto offCentre = [&] {
        return std::abs(Element<MovingDeathArea>("line").transform().Find("Body")->position().x);
    };
    StartLevelAt("practice-amoebas", "hold1");
    Step(40);
    WaitUntil([&] { return offCentre() > 1.6f; });
    // Waiting for the far end first and then for less than 0.7 catches the body on its way inward,
    // so that it is near the middle when the creature crosses.
    WaitUntil([&] { return offCentre() < 0.7f; });
    SlingAt(PlaceOf("hold2"));
    ExpectDeath();

    StartLevelAt("practice-amoebas", "hold1");
    Step(40);
    // Here the launch comes right at the far end, which leaves the middle free for the jump.
    WaitUntil([&] { return offCentre() > 1.6f; });
    JumpTo("hold2");
    EXPECT_FALSE(player().IsDead());
    EXPECT_NEAR(Element<MovingDeathArea>("circle").transform().Find("Body/Eye")->rotation(), 0.0f, 0.01f);
}

TEST_F(HazardsTest, ASpinnerFlingsFromItsFrontAndKillsWithItsBack) {
    for (const bool frontUp : {true, false}) {
        StartLevelAt("practice-spinner", "hold2");
        // Waits for the other side first and then for the wanted one. This catches the moment of
        // the turn and leaves nearly a full interval for the flight; a single wait could end just
        // before the next turn.
        WaitUntil([&] { return (spinner().front().y > 0.0f) != frontUp; });
        WaitUntil([&] { return (spinner().front().y > 0.0f) == frontUp; });
        SlingAt(PlaceOf("spinner"), 1.1f);
        if (frontUp) {
            WaitUntil([&] { return player().rigidBody()->velocity().y > 14.0f; }, 1.5);
        } else {
            ExpectDeath();
        }
    }
}

TEST_F(HazardsTest, ASpinnerFollowsTheScaledClockAlsoThroughAReset) {
    for (const auto& [challenge, interval] :
         {std::pair(ChallengeType::Default, 2.0f), {ChallengeType::Nightmare, 1.0f}}) {
        StartLevel("practice-spinner", challenge);
        // The second round runs after a reset. The turn must come at the same world time again,
        // which shows that the clock and the spinner start over together.
        for (int round = 0; round < 2; ++round) {
            EXPECT_GT(spinner().transform().up().y, 0.99f);
            WaitUntil([&] { return spinner().front().y < 0.0f; });
            // The front changes sign at the interval, 2 by default and 1 in Nightmare. The visible
            // rotation follows, hence the 20 steps before the transform is checked.
            EXPECT_NEAR(engine().worldTime(), interval, 0.04f);
            Step(20);
            EXPECT_LT(spinner().transform().up().y, -0.99f);

            // Placing the spinner anew takes no time, so its side must be worked out from the
            // world clock rather than from a count of turns seen so far.
            spinner().SetTransform({});
            EXPECT_LT(spinner().transform().up().y, -0.99f) << "placed late, it has already turned";
            engine().ResetEngine(true, false);
        }
    }
}

}
}
