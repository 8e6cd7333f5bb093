#include <gmock/gmock.h>

#include "drive/route/Falls.h"
#include "game/player/Player.h"
#include "support/Scenario.h"
#include "support/SourceDir.h"

namespace Pelmo::Tests {
namespace {

using Drive::Fall;
using Drive::Footing;

Drive::Route StoredRoute(const std::string& level, Game::ChallengeType challenge) {
    return Drive::Route::Load(Drive::Route::PathIn(SourceDir() / "routes", level, challenge));
}

class FallsTest : public Scenario {
protected:
    std::vector<Fall> Measure(const std::string& level, Game::ChallengeType challenge = Game::ChallengeType::Default) {
        StartLevel(level, challenge);
        return Drive::MeasureFalls(driver(), StoredRoute(level, challenge));
    }
    static const Fall& Deepest(const std::vector<Fall>& falls) {
        if (falls.empty()) throw std::runtime_error("no falls were measured");
        return *std::ranges::max_element(falls, {}, &Fall::depth);
    }
};

// A landing is given up 16 below the hold, which would hide the falls that cost most.
TEST_F(FallsTest, AMissIsFollowedAllTheWayDownAndEachMoveOfTheRouteIsTried) {
    const Drive::Route route = StoredRoute("practice-movers", Game::ChallengeType::Default);
    const std::vector<Fall> falls = Measure("practice-movers");
    ASSERT_THAT(falls,
                testing::SizeIs(testing::AllOf(testing::Ge(route.steps.size() - 2), testing::Le(route.steps.size()))));
    EXPECT_TRUE(std::ranges::is_sorted(falls, {}, &Fall::step));

    const Fall& deepest = Deepest(falls);
    EXPECT_GT(deepest.depth, 16.0f) << Drive::Describe(deepest);
    EXPECT_EQ(deepest.restsOn, Footing::Ground) << Drive::Describe(deepest);
    EXPECT_NEAR(deepest.to.y + deepest.depth, deepest.from.y, 0.5f) << "the creature hangs a little below its hold";
    EXPECT_THAT(Drive::Describe(deepest),
                testing::MatchesRegex(R"([0-9]+\.[0-9] from \(.*\) at step [0-9]+, .*, to the pool)"));
}

TEST_F(FallsTest, ADeathCostsTheWayBackFromWhereTheLevelPutsTheCreature) {
    const Fall deepest = Deepest(Measure("practice-thorns"));
    EXPECT_TRUE(deepest.died) << Drive::Describe(deepest);
    EXPECT_LT(glm::distance(deepest.to, player().startPosition()), 1.0f) << Drive::Describe(deepest);
    EXPECT_THAT(Drive::Describe(deepest), testing::HasSubstr("dies, and is put back at"));
}

}
}
