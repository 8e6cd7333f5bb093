#include <gmock/gmock.h>

#include "drive/route/Climb.h"
#include "drive/route/Climber.h"
#include "drive/route/Falls.h"
#include "game/player/Player.h"
#include "support/Catalogue.h"
#include "support/Scenario.h"
#include "support/SourceDir.h"

namespace Pelmo::Tests {
namespace {

using Drive::Fall;
using Drive::Footing;
using Drive::Leap;
using testing::HasSubstr;
using testing::MatchesRegex;

Drive::Route StoredRoute(const std::string& level, Game::ChallengeType challenge = Game::ChallengeType::Default) {
    return Drive::Route::Load(Drive::Route::PathIn(SourceDir() / "routes", level, challenge));
}

class FallsTest : public Scenario {
protected:
    static constexpr Drive::FallSettings kRouteOnly{.seed = 1, .newcomer = false};

    Drive::Falls Measure(const std::string& level, const Drive::FallSettings& settings = kRouteOnly,
                         Game::ChallengeType challenge = Game::ChallengeType::Default) {
        StartLevel(level, challenge);
        return Drive::MeasureFalls(driver(), StoredRoute(level, challenge), settings);
    }
    template <class Each>
    static const Each& Deepest(const std::vector<Each>& falls) {
        const Each* deepest = Drive::Deepest(std::span(falls));
        if (!deepest) throw std::runtime_error("no falls were measured");
        return *deepest;
    }
};

// A landing is given up 16 below the hold, which would hide the falls that cost most.
TEST_F(FallsTest, AMissIsFollowedAllTheWayDownAndEachMoveOfTheRouteIsTried) {
    const Drive::Route route = StoredRoute("practice-movers");
    const std::vector<Fall> falls = Measure("practice-movers").route;
    ASSERT_THAT(falls,
                testing::SizeIs(testing::AllOf(testing::Ge(route.steps.size() - 2), testing::Le(route.steps.size()))));
    EXPECT_TRUE(std::ranges::is_sorted(falls, {}, &Fall::step));

    const Fall& deepest = Deepest(falls);
    EXPECT_GT(deepest.depth, 16.0f) << Drive::Describe(deepest);
    EXPECT_EQ(deepest.end.footing, Footing::Ground) << Drive::Describe(deepest);
    EXPECT_NEAR(deepest.end.position.y + deepest.depth, deepest.from.y, 0.5f) << "the creature hangs a little below";
    EXPECT_THAT(
        Drive::Describe(deepest),
        MatchesRegex(
            R"([0-9]+\.[0-9] from GrabPoint [0-9A-F]+ at \(.*\) at step [0-9]+, .*, to the pool, [0-9.]+ below Checkpoint [0-9A-F]+ "rest" at \(0\.8, 12\.6\))"));
}

TEST_F(FallsTest, ADeathCostsTheWayBackFromWhereTheLevelPutsTheCreature) {
    const Fall deepest = Deepest(Measure("practice-thorns").route);
    EXPECT_TRUE(deepest.end.died) << Drive::Describe(deepest);
    EXPECT_LT(glm::distance(deepest.end.position, player().startPosition()), 1.0f) << Drive::Describe(deepest);
    EXPECT_THAT(Drive::Describe(deepest), HasSubstr("dies, and is put back at the start"));
}

// The route passes by the second hold and the third toggle.
TEST_F(FallsTest, ANewcomerReachesHoldsOffTheRouteAndADeathPutsItBackOnItsCheckpoint) {
    const Drive::Falls falls = Measure("practice-holds", {.seed = 1, .routeMisses = false});
    EXPECT_GE(falls.offRoute, 1u);
    EXPECT_LT(falls.offRoute, falls.holds);
    const auto died = std::ranges::find_if(falls.leaps, [](const Leap& leap) { return leap.end.died; });
    ASSERT_NE(died, falls.leaps.end());
    EXPECT_EQ(died->end.footing, Footing::Hold) << Drive::Describe(*died);
    EXPECT_LT(glm::distance(died->end.position, Engine::Vec2(-0.6f, 9.0f)), 0.5f) << Drive::Describe(*died);
    EXPECT_NEAR(died->depth, died->from.y - died->end.position.y, 0.01f);
    EXPECT_THAT(Drive::Describe(*died), HasSubstr(R"(, dies, and is put back on Checkpoint )"));
    EXPECT_THAT(Drive::Describe(*died), HasSubstr(R"("low" at (-0.6, 9.0))"));
}

// The toggles above "low" can drop a newcomer into the pool; the holds below it can too, but that passes nothing, and a
// death puts the creature back on "low", which costs no floor.
TEST_F(FallsTest, ANewcomersJumpThatEndsBelowTheCheckpointUnderItsHoldIsReported) {
    const Drive::Falls falls = Measure("practice-holds", {.seed = 1, .routeMisses = false});
    constexpr float kLow = 9.0f;
    size_t below = 0;
    for (const Leap& leap : falls.leaps) {
        // The highest checkpoint below the hold, which is not the checkpoint that it hangs on.
        std::optional<float> floor;
        for (const float checkpoint : {kLow, 24.0f}) {
            const bool own = leap.hold.ends_with(fmt::format("at (-0.6, {:.1f})", checkpoint));
            if (leap.from.y > checkpoint && !own) floor = checkpoint;
        }
        const bool passes = floor && leap.end.position.y < *floor - 1.0f;
        EXPECT_EQ(leap.passed.has_value(), passes) << Drive::Describe(leap);
        if (leap.passed) EXPECT_EQ(leap.passed->position.y, *floor) << Drive::Describe(leap);
        below += passes ? 1 : 0;
    }
    ASSERT_GT(below, 0u);
    EXPECT_EQ(falls.pastCheckpoint.size(), below);
    EXPECT_TRUE(std::ranges::any_of(falls.leaps, [](const Leap& leap) { return leap.end.died && !leap.passed; }));
    EXPECT_TRUE(std::ranges::any_of(falls.leaps, [](const Leap& leap) {
        return leap.from.y < kLow && leap.depth > 0.0f;
    })) << "a fall from below the checkpoint";
    EXPECT_THAT(
        Drive::Describe(falls.pastCheckpoint.front()),
        MatchesRegex(
            R"([0-9.]+ from [A-Za-z]+ [0-9A-F]+ .*, aimed at [A-Za-z]+ [0-9A-F]+ .*, .+, [0-9]+\.[0-9] below Checkpoint [0-9A-F]+ "low" at \(-0\.6, 9\.0\))"));
}

// In Nightmare a checkpoint is a plain hold, which is no floor.
TEST_F(FallsTest, ACheckpointIsNoFloorInNightmare) {
    const Drive::Falls falls =
        Measure("practice-holds", {.seed = 1, .routeMisses = false}, Game::ChallengeType::Nightmare);
    ASSERT_TRUE(std::ranges::any_of(
        falls.leaps, [](const Leap& leap) { return leap.from.y > 9.0f && leap.end.footing == Footing::Ground; }));
    EXPECT_THAT(falls.pastCheckpoint, testing::IsEmpty());
}

TEST_F(FallsTest, ACatchThatLetsGoWithinTwoSecondsContinuesTheFall) {
    StartLevel("practice-pads");
    Drive::Climber climber(driver());
    Drive::Moment moment = climber.Freeze();
    const std::vector<Drive::Move> moves = Drive::PlanClimb(climber, moment, StoredRoute("practice-pads"));
    ASSERT_GE(moves.size(), 3u);
    // The route's first jump catches the foot of a pad that slides, which soon lets go; the last but one lands on a pad
    // that stays.
    const size_t still = moves.size() - 2;
    for (size_t index = 0; index <= still; ++index) {
        Drive::Outcome caught;
        Drive::Moment next = moment.Branch({.move = moves[index]}, caught);
        if (index == 0 || index == still) {
            Drive::Outcome rested;
            moment.Branch({.move = moves[index], .until = Drive::Trial::Until::Rested}, rested);
            ASSERT_EQ(caught.stance.footing, Footing::Hold) << "step " << index + 1;
            EXPECT_FALSE(rested.restless || rested.died) << "step " << index + 1;
            EXPECT_EQ(rested.stance.footing, index == 0 ? Footing::Ground : Footing::Hold) << "step " << index + 1;
            const std::string keeper = index == 0 ? "" : caught.stance.holdId.data();
            EXPECT_EQ(rested.stance.holdId.data(), keeper) << "step " << index + 1;
        }
        moment = std::move(next);
    }
}

struct Endless {
    Drive::FallSettings settings;
    std::string message;

    friend void PrintTo(const Endless& endless, std::ostream* out) { *out << endless.message; }
};

class EndlessFalls : public FallsTest, public testing::WithParamInterface<Endless> {};

// Within a second no hold can keep the creature for two.
TEST_P(EndlessFalls, AreAnErrorThatNamesTheHoldTheMoveAndTheMiss) {
    StartLevel("practice-movers");
    EXPECT_THAT([&] { Drive::MeasureFalls(driver(), StoredRoute("practice-movers"), GetParam().settings); },
                testing::ThrowsMessage<Engine::Error>(MatchesRegex(GetParam().message)));
}

INSTANTIATE_TEST_SUITE_P(
    Falls, EndlessFalls,
    testing::Values(
        Endless{
            {.seed = 1, .newcomer = false, .longestFall = Drive::kFramesPerSecond},
            R"(a fall from (GrabPoint|MovingPoint) [0-9A-F]+ .*at \(.*\) at step [0-9]+, .+, finds no end within 1 s)"},
        Endless{
            {.seed = 1, .routeMisses = false, .longestFall = Drive::kFramesPerSecond},
            R"(a newcomer's jump from [A-Za-z]+ [0-9A-F]+ .* at [A-Za-z]+ [0-9A-F]+ .*, 3 degrees (over|under) and 5% (strong|weak), finds no end within 1 s)"}));

TEST(RandomMisses, AreDrawnBetweenTheGridsPointsAndAgainFromTheSameSeed) {
    const std::vector<Drive::Miss> misses = Drive::RandomMisses(7, 3);
    EXPECT_EQ(misses, Drive::RandomMisses(7, 3));
    EXPECT_NE(misses, Drive::RandomMisses(8, 3));
    EXPECT_NE(misses, Drive::RandomMisses(7, 4));
    ASSERT_THAT(misses, testing::SizeIs(testing::Ge(10u)));
    int together = 0;
    for (const Drive::Miss& miss : misses) {
        EXPECT_LE(std::abs(miss.angle), 10.0f);
        EXPECT_LE(std::abs(miss.strength), 15.0f);
        EXPECT_LE(std::abs(miss.lateBy), Drive::kFramesPerSecond / 2);
        EXPECT_FALSE(std::ranges::count(Drive::NearMisses(), miss)) << "on the grid";
        together += miss.angle != 0.0f && miss.strength != 0.0f && miss.lateBy != 0 ? 1 : 0;
    }
    EXPECT_GE(together, int(misses.size()) - 2) << "off in all three at once";
}

TEST_F(FallsTest, TheSameSeedFindsTheSameFallsAgain) {
    const std::vector<Fall> first = Measure("practice-pads").route;
    const std::vector<Fall> again = Drive::MeasureFalls(driver(), StoredRoute("practice-pads"), kRouteOnly).route;
    ASSERT_EQ(first.size(), again.size());
    for (size_t index = 0; index < first.size(); ++index) {
        EXPECT_EQ(Drive::Describe(first[index]), Drive::Describe(again[index]));
        EXPECT_EQ(first[index].meanDepth, again[index].meanDepth);
    }
}

TEST_F(FallsTest, ANewcomerJumpsFromEachHoldThatKeepsItAtEachHoldAboveInSight) {
    const Drive::Falls falls = Measure("practice-movers", {.seed = 1, .routeMisses = false});
    EXPECT_TRUE(falls.route.empty());
    EXPECT_GE(falls.holds, 7u) << "the holds of the route";
    EXPECT_GT(falls.keepers, 0u);
    EXPECT_LE(falls.keepers, falls.holds);
    ASSERT_THAT(falls.leaps, testing::SizeIs(testing::Gt(0u)));
    EXPECT_EQ(falls.leaps.size() % Drive::FairErrors().size(), 0u) << "each hold aimed at with each error";

    std::set<std::string> movingSources;
    for (const Leap& leap : falls.leaps) {
        EXPECT_NE(leap.hold, leap.target);
        EXPECT_GE(leap.depth, 0.0f);
        EXPECT_FALSE(leap.end.died) << Drive::Describe(leap);
        if (leap.end.hold == leap.target) EXPECT_EQ(leap.depth, 0.0f) << "a landing higher is no fall";
        if (leap.hold.starts_with("MovingPoint") || leap.hold.starts_with("CirclingPoint"))
            movingSources.insert(leap.hold);
    }
    EXPECT_THAT(movingSources, testing::SizeIs(testing::Ge(1u))) << "it jumps from holds that move too";
    EXPECT_THAT(
        Drive::Describe(Deepest(falls.leaps)),
        MatchesRegex(
            R"([0-9]+\.[0-9] from [A-Za-z]+ [0-9A-F]+ .*, aimed at [A-Za-z]+ [0-9A-F]+ .*, 3 degrees (over|under) and 5% (strong|weak), .+)"));
}

/// A first world that forgives a newcomer: neither a near miss of its routes nor a newcomer's jump, but in Nightmare,
/// costs more than this.
struct Budget {
    std::string level;
    Game::ChallengeType challenge;
    float route;
    float newcomer;

    friend void PrintTo(const Budget& budget, std::ostream* out) {
        *out << budget.level << '.' << Drive::NameOf(budget.challenge) << " within " << budget.route << " and "
             << budget.newcomer;
    }
};

class CampaignFalls : public FallsTest, public testing::WithParamInterface<Budget> {};

TEST_P(CampaignFalls, StayWithinTheirBudget) {
    const Drive::Falls falls = Measure(GetParam().level, {.seed = 1}, GetParam().challenge);
    const Fall& fall = Deepest(falls.route);
    const Leap& leap = Deepest(falls.leaps);
    EXPECT_LE(fall.depth, GetParam().route) << "a miss of the route falls " << Drive::Describe(fall);
    EXPECT_LE(leap.depth, GetParam().newcomer) << "a newcomer's jump falls " << Drive::Describe(leap);
}

std::vector<Budget> Budgets() {
    std::vector<Budget> budgets;
    for (const auto challenge : {Game::ChallengeType::Default, Game::ChallengeType::Time}) {
        budgets.push_back({"first-light", challenge, 15.0f, 20.0f});
        for (const std::string level : {"slow-sap", "springboard", "tick-tock"})
            budgets.push_back({level, challenge, 25.0f, 30.0f});
    }
    return budgets;
}

INSTANTIATE_TEST_SUITE_P(Campaign, CampaignFalls, testing::ValuesIn(Budgets()), [](const auto& info) {
    return Catalogue::TestName(fmt::format("{}_{}", info.param.level, Drive::NameOf(info.param.challenge)));
});

class CheckpointFloors : public FallsTest, public testing::WithParamInterface<Budget> {};

// What a player meets: a checkpoint that the climb has grabbed is a floor under every hold above it.
TEST_P(CheckpointFloors, CatchEveryNewcomersJumpFromAbove) {
    const Drive::Falls falls = Measure(GetParam().level, {.seed = 1, .routeMisses = false}, GetParam().challenge);
    ASSERT_THAT(falls.leaps, testing::Not(testing::IsEmpty()));
    std::string passed;
    for (const Leap& leap : falls.pastCheckpoint) passed += "\n" + Drive::Describe(leap);
    EXPECT_TRUE(falls.pastCheckpoint.empty()) << falls.pastCheckpoint.size() << " jumps pass a checkpoint:" << passed;
}

INSTANTIATE_TEST_SUITE_P(Campaign, CheckpointFloors, testing::ValuesIn(Budgets()), [](const auto& info) {
    return Catalogue::TestName(fmt::format("{}_{}", info.param.level, Drive::NameOf(info.param.challenge)));
});

}
}
