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

/// A first world that forgives a newcomer: no near miss of its routes, but in Nightmare, costs more than this.
struct Budget {
    std::string level;
    Game::ChallengeType challenge;
    float depth;

    friend void PrintTo(const Budget& budget, std::ostream* out) {
        *out << budget.level << '.' << Drive::NameOf(budget.challenge) << " within " << budget.depth;
    }
};

class CampaignFalls : public FallsTest, public testing::WithParamInterface<Budget> {};

TEST_P(CampaignFalls, StayWithinTheirBudget) {
    const Fall deepest = Deepest(Measure(GetParam().level, GetParam().challenge));
    EXPECT_LE(deepest.depth, GetParam().depth) << Drive::Describe(deepest);
}

std::vector<Budget> Budgets() {
    std::vector<Budget> budgets;
    for (const auto challenge : {Game::ChallengeType::Default, Game::ChallengeType::Time}) {
        budgets.push_back({"first-light", challenge, 15.0f});
        for (const std::string level : {"slow-sap", "springboard", "tick-tock"})
            budgets.push_back({level, challenge, 25.0f});
    }
    return budgets;
}

INSTANTIATE_TEST_SUITE_P(Campaign, CampaignFalls, testing::ValuesIn(Budgets()), [](const auto& info) {
    std::string name = fmt::format("{}_{}", info.param.level, Drive::NameOf(info.param.challenge));
    std::ranges::replace(name, '-', '_');
    return name;
});

}
}
