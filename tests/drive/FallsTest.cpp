/*
 * Measures how far the creature falls when a jump goes wrong, both for near misses of a stored
 * route and for the jumps of a newcomer who aims at holds in sight. Measure starts a level and
 * plays the misses on the fixture's driver; Deepest and PastCheckpoint then pick out the falls to
 * judge. Tests on the practice levels pin down where a fall ends, what counts as a floor and what
 * depends on the seed. The parameterised suites at the end hold campaign levels to a budget for
 * the depth of a fall.
 */
#include <gmock/gmock.h>

#include "drive/route/Climb.h"
#include "drive/route/Climber.h"
#include "drive/route/Falls.h"
#include "drive/route/Survey.h"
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

// Routes are read from the source folder, one for each pair of level and challenge, so a test can
// only use pairs for which a route is stored.
Drive::Route StoredRoute(const std::string& level, Game::ChallengeType challenge = Game::ChallengeType::Default) {
    return Drive::Route::Load(Drive::Route::PathIn(SourceDir() / "routes", level, challenge));
}

class FallsTest : public Scenario {
protected:
    // Leaves out the newcomer's jumps. Its counterpart, routeMisses = false, leaves out the misses
    // of the route, and most tests need only one of the two.
    static constexpr Drive::FallSettings kRouteOnly{.seed = 1, .newcomer = false};

    Drive::Falls Measure(const std::string& level, const Drive::FallSettings& settings = kRouteOnly,
                         Game::ChallengeType challenge = Game::ChallengeType::Default) {
        // The level must be running before the driver plays the route on it, and with the
        // challenge that the route was stored for.
        StartLevel(level, challenge);
        return Drive::MeasureFalls(driver(), StoredRoute(level, challenge), settings);
    }
    template <class Each>
    static const Each& Deepest(const std::vector<Each>& falls) {
        // The result points into the vector that was passed in. A caller with a temporary must
        // copy it in the same expression.
        const Each* deepest = Drive::Deepest(std::span(falls));
        // Having no falls at all is an error and not a depth of zero, which would slip under any
        // budget.
        if (!deepest) throw std::runtime_error("no falls were measured");
        return *deepest;
    }
};

// A landing is given up 16 below the hold, which would hide the falls that cost most.
TEST_F(FallsTest, AMissIsFollowedAllTheWayDownAndEachMoveOfTheRouteIsTried) {
    const Drive::Route route = StoredRoute("practice-movers");
    const std::vector<Fall> falls = Measure("practice-movers").route;
    // Up to two steps of the route may yield no fall, and no step may yield more than one on
    // average.
    ASSERT_THAT(falls,
                testing::SizeIs(testing::AllOf(testing::Ge(route.steps.size() - 2), testing::Le(route.steps.size()))));
    EXPECT_TRUE(std::ranges::is_sorted(falls, {}, &Fall::step));

    const Fall& deepest = Deepest(falls);
    EXPECT_GT(deepest.depth, 16.0f) << Drive::Describe(deepest);
    EXPECT_EQ(deepest.end.footing, Footing::Ground) << Drive::Describe(deepest);
    EXPECT_THAT(
        Drive::Describe(deepest),
        MatchesRegex(
            R"([0-9]+\.[0-9] from GrabPoint [0-9A-F]+ at \(.*\) at step [0-9]+, .*, to the pool, [0-9.]+ below Checkpoint [0-9A-F]+ "rest" at \(0\.8, 12\.6\))"));
}

TEST_F(FallsTest, ADeathCostsTheWayBackFromWhereTheLevelPutsTheCreature) {
    // Copies the fall, because the vector that Deepest points into is gone at the end of this
    // statement.
    const Fall deepest = Deepest(Measure("practice-thorns").route);
    EXPECT_TRUE(deepest.end.died) << Drive::Describe(deepest);
    EXPECT_LT(glm::distance(deepest.end.position, player().startPosition()), 1.0f) << Drive::Describe(deepest);
    EXPECT_THAT(Drive::Describe(deepest), HasSubstr("dies, and is put back at the start"));
}

// The route passes by the second hold and the third toggle.
TEST_F(FallsTest, ANewcomerReachesHoldsOffTheRouteAndADeathPutsItBackOnItsCheckpoint) {
    const Drive::Falls falls = Measure("practice-holds", {.seed = 1, .routeMisses = false});
    // Some holds that the newcomer jumps from must lie off the route, but not all of them.
    EXPECT_GE(falls.offRoute, 1u);
    EXPECT_LT(falls.offRoute, falls.holds);
    const auto died = std::ranges::find_if(falls.leaps, [](const Leap& leap) { return leap.end.died; });
    // An ASSERT, because the iterator is read right below and would point past the end if no jump
    // had died.
    ASSERT_NE(died, falls.leaps.end());
    EXPECT_EQ(died->end.footing, Footing::Hold) << Drive::Describe(*died);
    // This is the place of the checkpoint "low", so the creature went back there and not to the
    // start.
    EXPECT_LT(glm::distance(died->end.position, Engine::Vec2(-0.6f, 9.0f)), 0.5f) << Drive::Describe(*died);
    EXPECT_FALSE(died->passed) << "the checkpoint that it is put back on is no floor that it fell through";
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
        // Runs from low to high, so the last checkpoint that fits is the highest. From a hold at
        // 28 both fit and the floor is 24. From the checkpoint at 24 itself that one is skipped as
        // its own, and 9 remains.
        for (const float checkpoint : {kLow, 24.0f}) {
            const bool own = leap.hold.ends_with(fmt::format("at (-0.6, {:.1f})", checkpoint));
            if (leap.from.y > checkpoint && !own) floor = checkpoint;
        }
        // A jump must end more than 1 below its floor to count: with the floor at 9, an end at 8.5
        // does not pass it, and one at 7 does.
        const bool passes = floor && leap.end.position.y < *floor - 1.0f;
        EXPECT_EQ(leap.passed.has_value(), passes) << Drive::Describe(leap);
        if (leap.passed) EXPECT_EQ(leap.passed->position.y, *floor) << Drive::Describe(leap);
        below += passes ? 1 : 0;
    }
    ASSERT_GT(below, 0u);
    // The pointers lead into falls.leaps, so falls must outlive them.
    const std::vector<const Leap*> passed = Drive::PastCheckpoint(falls.leaps);
    ASSERT_EQ(passed.size(), below);
    EXPECT_TRUE(std::ranges::any_of(falls.leaps, [](const Leap& leap) { return leap.end.died && !leap.passed; }));
    EXPECT_TRUE(std::ranges::any_of(falls.leaps, [](const Leap& leap) {
        return leap.from.y < kLow && leap.depth > 0.0f;
    })) << "a fall from below the checkpoint";
    EXPECT_THAT(
        Drive::Describe(*passed.front()),
        MatchesRegex(
            R"([0-9.]+ from [A-Za-z]+ [0-9A-F]+ .*, aimed at [A-Za-z]+ [0-9A-F]+ .*, .+, [0-9]+\.[0-9] below Checkpoint [0-9A-F]+ "low" at \(-0\.6, 9\.0\))"));
}

struct FloorCase {
    Engine::Vec2 at;
    // One bit for each checkpoint, by its index: 0b01 is "low" alone, 0b11 both.
    Drive::CheckpointSet grabbed;
    std::optional<size_t> hangsOn;  ///< The checkpoint, by its index.
    std::string floor;              ///< Its name, or empty for none.
};

// practice-holds has "low" at 9 and "high" at 24.
TEST_F(FallsTest, TheFloorUnderAHoldIsTheHighestCheckpointBelowItThatTheClimbHasGrabbed) {
    StartLevel("practice-holds");
    // The bits and the indices in the cases rely on this order, with "low" first and "high"
    // second.
    const std::vector<Drive::Checkpoint> checkpoints = Drive::Survey::Checkpoints(engine());
    ASSERT_EQ(checkpoints.size(), 2u);
    // One that it passed by, or has not come to yet, is none; nor is one that it hangs on, however it hangs.
    const FloorCase cases[] = {
        // clang-format off
        {{0.3f, 28.0f},  0b11, {}, R"("high")"},
        {{0.3f, 28.0f},  0b01, {}, R"("low")"},
        {{0.3f, 28.0f},  0b00, {}, ""},
        {{0.6f, 20.8f},  0b11, {}, R"("low")"},
        {{0.0f, 6.0f},   0b11, {}, ""},
        {{-0.6f, 24.2f}, 0b11, 1,  R"("low")"},
        // clang-format on
    };
    for (const FloorCase& each : cases) {
        Drive::Stance stance{.footing = Footing::Hold, .position = each.at, .flowered = each.grabbed};
        // Otherwise the stance is on a hold that is no checkpoint, and only its height and what it
        // has grabbed decide.
        if (each.hangsOn) stance.holdId = checkpoints[*each.hangsOn].id;
        const std::optional<Drive::Floor> floor = Drive::FloorUnder(engine(), checkpoints, stance);
        const std::string name = floor ? floor->checkpoint : "";
        if (each.floor.empty())
            EXPECT_EQ(name, "") << "at " << each.at.y << " having grabbed " << each.grabbed;
        else
            EXPECT_THAT(name, HasSubstr(each.floor)) << "at " << each.at.y << " having grabbed " << each.grabbed;
    }
}

// In Nightmare a checkpoint is a plain hold, which is no floor.
TEST_F(FallsTest, ACheckpointIsNoFloorInNightmare) {
    const Drive::Falls falls =
        Measure("practice-holds", {.seed = 1, .routeMisses = false}, Game::ChallengeType::Nightmare);
    // Makes sure that there are falls from above "low" to the ground. Without such a fall, the
    // empty list below would prove nothing.
    ASSERT_TRUE(std::ranges::any_of(
        falls.leaps, [](const Leap& leap) { return leap.from.y > 9.0f && leap.end.footing == Footing::Ground; }));
    EXPECT_THAT(Drive::PastCheckpoint(falls.leaps), testing::IsEmpty());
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
    // Climbs the route move by move. The jumps up to the last but one must all be played, since
    // each starts where the one before it ended; only the first and the last of these are checked.
    for (size_t index = 0; index <= still; ++index) {
        Drive::Outcome caught;
        Drive::Moment next = moment.Branch({.move = moves[index]}, caught);
        if (index == 0 || index == still) {
            Drive::Outcome rested;
            // Plays the same move again from the same moment, but on until the creature has come
            // to rest. The two outcomes then show whether the catch held.
            moment.Branch({.move = moves[index], .until = Drive::Trial::Until::Rested}, rested);
            ASSERT_EQ(caught.stance.footing, Footing::Hold) << "step " << index + 1;
            EXPECT_FALSE(rested.restless || rested.died) << "step " << index + 1;
            EXPECT_EQ(rested.stance.footing, index == 0 ? Footing::Ground : Footing::Hold) << "step " << index + 1;
            // A catch that let go must end on the ground with no hold, and one that stayed must
            // end on the very hold that was caught.
            const std::string keeper = index == 0 ? "" : caught.stance.holdId.data();
            EXPECT_EQ(rested.stance.holdId.data(), keeper) << "step " << index + 1;
        }
        // Goes on from the catch, not from the rest, and only after the second branch no longer
        // needs the old moment.
        moment = std::move(next);
    }
}

// Pairs settings that cut falls short with the pattern that the whole error message must match.
struct Endless {
    Drive::FallSettings settings;
    std::string message;

    // GoogleTest finds this by argument-dependent lookup and prints the pattern instead of the raw
    // bytes.
    friend void PrintTo(const Endless& endless, std::ostream* out) { *out << endless.message; }
};

class EndlessFalls : public FallsTest, public testing::WithParamInterface<Endless> {};

// Within a second no hold can keep the creature for two.
TEST_P(EndlessFalls, AreAnErrorThatNamesTheHoldTheMoveAndTheMiss) {
    StartLevel("practice-movers");
    // The longest fall is set to one second's worth of frames in both cases, hence "within 1 s" at
    // the end of both patterns.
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
    // The same arguments must repeat the draw, and a change of either one must alter it.
    EXPECT_EQ(misses, Drive::RandomMisses(7, 3));
    EXPECT_NE(misses, Drive::RandomMisses(8, 3));
    EXPECT_NE(misses, Drive::RandomMisses(7, 4));
    ASSERT_THAT(misses, testing::SizeIs(testing::Ge(10u)));
    int together = 0;
    for (const Drive::Miss& miss : misses) {
        EXPECT_LE(std::abs(miss.angle), 10.0f);
        EXPECT_LE(std::abs(miss.strength), 15.0f);
        EXPECT_LE(std::abs(miss.lateBy), Drive::kFramesPerSecond / 2);
        // A random miss that fell on a point of the grid would only repeat one that is played
        // anyway.
        EXPECT_FALSE(std::ranges::count(Drive::NearMisses(), miss)) << "on the grid";
        // Counts the misses that are off in angle, strength and timing together. At most two of
        // the list may lack one of these.
        together += miss.angle != 0.0f && miss.strength != 0.0f && miss.lateBy != 0 ? 1 : 0;
    }
    EXPECT_GE(together, int(misses.size()) - 2) << "off in all three at once";
}

TEST_F(FallsTest, TheSameSeedFindsTheSameFallsAgain) {
    const std::vector<Fall> first = Measure("practice-pads").route;
    // Runs on the level that is already started, without a restart, so the first measuring must
    // also leave the driver fit to measure the same again.
    const std::vector<Fall> again = Drive::MeasureFalls(driver(), StoredRoute("practice-pads"), kRouteOnly).route;
    ASSERT_EQ(first.size(), again.size());
    for (size_t index = 0; index < first.size(); ++index) {
        EXPECT_EQ(Drive::Describe(first[index]), Drive::Describe(again[index]));
        EXPECT_EQ(first[index].meanDepth, again[index].meanDepth);
    }
}

// Which is why the campaign's tests measure them once, not at each seed.
TEST_F(FallsTest, ANewcomersJumpsAreTheSameAtEverySeed) {
    const std::vector<Leap> first = Measure("practice-movers", {.seed = 1, .routeMisses = false}).leaps;
    // Only the seed differs from the call above, so any use of it in the newcomer's jumps would
    // show up here.
    const std::vector<Leap> other =
        Drive::MeasureFalls(driver(), StoredRoute("practice-movers"), {.seed = 2, .routeMisses = false}).leaps;
    ASSERT_EQ(first.size(), other.size());
    for (size_t index = 0; index < first.size(); ++index)
        EXPECT_EQ(Drive::Describe(first[index]), Drive::Describe(other[index]));
}

TEST_F(FallsTest, ANewcomerJumpsFromEachHoldThatKeepsItAtEachHoldAboveInSight) {
    const Drive::Falls falls = Measure("practice-movers", {.seed = 1, .routeMisses = false});
    EXPECT_TRUE(falls.route.empty());
    EXPECT_GE(falls.holds, 7u) << "the holds of the route";
    EXPECT_GT(falls.keepers, 0u);
    ASSERT_THAT(falls.leaps, testing::SizeIs(testing::Gt(0u)));

    std::set<std::string> movingSources;
    // Collects the errors tried for each pair of hold and target. As a set it counts an error
    // once, however often it was played.
    std::map<std::pair<std::string, std::string>, std::set<std::string>> errors;
    for (const Leap& leap : falls.leaps) {
        EXPECT_NE(leap.hold, leap.target);
        EXPECT_FALSE(leap.end.died) << Drive::Describe(leap);
        errors[{leap.hold, leap.target}].insert(Drive::Describe(leap.error));
        // The depth is 0 when the jump lands on the hold that it aimed at, even with an error in
        // it.
        if (leap.end.hold == leap.target) EXPECT_EQ(leap.depth, 0.0f) << "a landing higher is no fall";
        if (leap.hold.starts_with("MovingPoint") || leap.hold.starts_with("CirclingPoint"))
            movingSources.insert(leap.hold);
    }
    EXPECT_THAT(movingSources, testing::SizeIs(testing::Ge(1u))) << "it jumps from holds that move too";
    // Each pair must have been tried with every fair error, so none may be left out because an
    // earlier one landed.
    for (const auto& [aim, each] : errors)
        EXPECT_EQ(each.size(), Drive::FairErrors().size()) << aim.first << " at " << aim.second << ": each error";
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
    // The greatest depth allowed for a near miss of the stored route; the one below is for a
    // newcomer's jump. Both are compared with "at most".
    float route;
    float newcomer;

    friend void PrintTo(const Budget& budget, std::ostream* out) {
        *out << budget.level << '.' << Drive::NameOf(budget.challenge) << " within " << budget.route << " and "
             << budget.newcomer;
    }
};

// Four levels in two challenges make eight budgets. The first level is held to tighter limits, 15
// and 20 against 25 and 30.
std::vector<Budget> Budgets() {
    std::vector<Budget> budgets;
    for (const auto challenge : {Game::ChallengeType::Default, Game::ChallengeType::Time}) {
        budgets.push_back({"first-light", challenge, 15.0f, 20.0f});
        for (const std::string level : {"slow-sap", "springboard", "tick-tock"})
            budgets.push_back({level, challenge, 25.0f, 30.0f});
    }
    return budgets;
}

// The levels' names contain hyphens, which GoogleTest does not allow in the name of a test, so the
// name goes through Catalogue::TestName.
std::string NameOf(const Budget& budget) {
    return Catalogue::TestName(fmt::format("{}_{}", budget.level, Drive::NameOf(budget.challenge)));
}

/// A budget holds for every draw of the random misses, so each is tried with several seeds, side by side. The misses on
/// the grid are the same at every seed, and are played with the first.
constexpr uint32_t kSeeds = 4;

// One budget at one seed. Making each a parameter of its own lets the runs be spread out, and
// names the seed in the result.
struct Draw {
    Budget budget;
    uint32_t seed = 1;

    friend void PrintTo(const Draw& draw, std::ostream* out) {
        PrintTo(draw.budget, out);
        *out << " at seed " << draw.seed;
    }
};

class CampaignFalls : public FallsTest, public testing::WithParamInterface<Draw> {};

TEST_P(CampaignFalls, StayWithinTheirBudget) {
    const Draw& draw = GetParam();
    // The grid's misses are played at seed 1 only; the other seeds add just their random ones. The
    // newcomer is left out because NewcomersJumps measures it.
    const Drive::Falls falls = Measure(
        draw.budget.level, {.seed = draw.seed, .grid = draw.seed == 1, .newcomer = false}, draw.budget.challenge);
    const Fall& fall = Deepest(falls.route);
    EXPECT_LE(fall.depth, draw.budget.route)
        << "with seed " << draw.seed << ", a miss of the route falls " << Drive::Describe(fall);
}

// Eight budgets at four seeds give 32 tests.
std::vector<Draw> Draws() {
    std::vector<Draw> draws;
    for (const Budget& budget : Budgets()) {
        // Seeds must start at 1, since the test plays the grid at that seed alone.
        for (uint32_t seed = 1; seed <= kSeeds; ++seed) draws.push_back({budget, seed});
    }
    return draws;
}

INSTANTIATE_TEST_SUITE_P(Campaign, CampaignFalls, testing::ValuesIn(Draws()), [](const auto& info) {
    return fmt::format("{}_seed_{}", NameOf(info.param.budget), info.param.seed);
});

class NewcomersJumps : public FallsTest, public testing::WithParamInterface<Budget> {};

// A newcomer's jumps draw nothing at random, so they are measured once. What a player meets: a checkpoint that the
// climb has grabbed is a floor under every hold above it.
TEST_P(NewcomersJumps, StayWithinTheirBudgetAndAboveEachCheckpointPassed) {
    // No seed is given, as these jumps come out the same at each one.
    const Drive::Falls falls = Measure(GetParam().level, {.routeMisses = false}, GetParam().challenge);
    const Leap& leap = Deepest(falls.leaps);
    EXPECT_LE(leap.depth, GetParam().newcomer) << "a newcomer's jump falls " << Drive::Describe(leap);
    // Holds pointers into falls.leaps. That is why the result of Measure is kept in a local here.
    const std::vector<const Leap*> passed = Drive::PastCheckpoint(falls.leaps);
    std::string described;
    // Lists every jump that passes a checkpoint, so that a single failure shows them all.
    for (const Leap* each : passed) described += "\n" + Drive::Describe(*each);
    EXPECT_TRUE(passed.empty()) << passed.size() << " jumps pass a checkpoint:" << described;
}

INSTANTIATE_TEST_SUITE_P(Campaign, NewcomersJumps, testing::ValuesIn(Budgets()),
                         [](const auto& info) { return NameOf(info.param); });

}
}
