/*
 * Runs stored and freshly found routes through real levels and checks that the creature reaches
 * the exit. Route files are called LEVEL.CHALLENGE.json, and their names become the parameters of
 * one test that climbs each of them. The other tests start out with an empty temporary folder and
 * load a stored route explicitly when they want to alter or compare one. Searching, saving and
 * climbing are separate steps, so a test can inspect or spoil a route in between.
 */
#include <gmock/gmock.h>

#include "drive/route/Climb.h"
#include "drive/route/FindRoute.h"
#include "drive/route/Survey.h"
#include "engine/data/Files.h"
#include "game/GameEngine.h"
#include "game/player/Player.h"
#include "support/Catalogue.h"
#include "support/Scenario.h"
#include "support/SourceDir.h"

namespace Pelmo::Tests {
namespace {

using Drive::Route;
using testing::HasSubstr;

std::filesystem::path RoutesFolder() {
    return SourceDir() / "routes";
}

/// Between them the practice levels and the two ends of the campaign place every kind of element, so their default
/// routes are enough where a climb is slow.
bool ShowsEveryElement(const std::filesystem::path& route) {
    const Catalogue& catalogue = Catalogue::shipped();
    // The route comes without its .json, so "intro.default" splits into the level "intro" and the
    // extension ".default".
    const std::string level = route.stem();
    const auto listed = [&](const std::vector<std::string>& levels) { return std::ranges::count(levels, level) > 0; };
    // A level in neither catalogue list counts as practice, so a default route stored for an
    // unlisted level joins this set by itself.
    const bool practice = !listed(catalogue.levels) && !listed(catalogue.bonusLevels);
    const bool end = level == catalogue.levels.front() || level == catalogue.levels.back();
    return route.extension() == ".default" && (practice || end);
}

/// Each as LEVEL.CHALLENGE.
std::vector<std::filesystem::path> StoredRoutes(bool showingEveryElement) {
    std::vector<std::filesystem::path> names;
    for (const auto& file : std::filesystem::directory_iterator(RoutesFolder())) {
        const std::filesystem::path name = file.path().stem();
        // With .json gone, the extension is the challenge, or .hints for a file that holds no
        // route. Comparing with the flag makes the two calls below split the routes with none left
        // out or run twice.
        if (name.extension() != ".hints" && ShowsEveryElement(name) == showingEveryElement) names.push_back(name);
    }
    // Directory order is unspecified; sorting keeps the test order stable.
    std::ranges::sort(names);
    return names;
}

// GoogleTest accepts only letters, digits and underscores here, so "practice-movers.default"
// becomes "practice_movers_default". Names must stay distinct after that.
std::string RouteName(const testing::TestParamInfo<std::filesystem::path>& info) {
    std::string name = info.param;
    std::ranges::replace_if(
        name, [](unsigned char letter) { return !std::isalnum(letter); }, '_');
    return name;
}

class StoredRoute : public Scenario, public testing::WithParamInterface<std::filesystem::path> {};

TEST_P(StoredRoute, ReachesTheExitWithEveryCollectable) {
    options.routesFolder = RoutesFolder();
    StartLevel(GetParam().stem(), Drive::ChallengeNamed(GetParam().extension().string().substr(1)));
    std::set<std::string> confirmed;
    const Engine::Object listener;
    engine().EventCollectable.Add(&listener, [&](Game::GameEngine&, const std::string& id) { confirmed.insert(id); });
    // A death fails the test even if the climb recovers and still reaches the exit.
    engine().EventDied.Add(&listener, [](Game::GameEngine&) { ADD_FAILURE() << "died"; });

    Climb();

    EXPECT_TRUE(player().IsInExit());
    for (const Drive::Goal& collectable : Drive::Survey::Collectables(engine()))
        EXPECT_TRUE(confirmed.contains(collectable.collectableId)) << collectable.name;
}

INSTANTIATE_TEST_SUITE_P(Routes, StoredRoute, testing::ValuesIn(StoredRoutes(true)), RouteName);
INSTANTIATE_TEST_SUITE_P(MoreRoutes, StoredRoute, testing::ValuesIn(StoredRoutes(false)), RouteName);

class RouteTest : public Scenario {
protected:
    RouteTest() { options.routesFolder = folder.path(); }

    static Route Stored(const std::string& level) {
        return Route::Load(Route::PathIn(RoutesFolder(), level, Game::ChallengeType::Default));
    }

    TempFolder folder;
};

TEST_F(RouteTest, AFoundRouteIsFairSurvivesItsFileAndLeavesTheLevelAtItsStart) {
    StartLevel("intro");
    const Route route = Drive::FindRoute(driver());
    EXPECT_THAT(route.faults, testing::IsEmpty());
    EXPECT_GE(route.margins.strength, 5.0f);
    // Must be checked before Climb(), which jumps: the search has to hand the level back unplayed.
    EXPECT_FALSE(player().HasJumped());

    route.Save(folder / "intro.default.json");
    Climb();
    EXPECT_TRUE(player().IsInExit());
}

// A route that other levels' climbs are timed by is measured again on its level as it stands, with the same moves.
TEST_F(RouteTest, AStoredRouteKeepsItsMovesWhenItsMarginsAreMeasuredAgain) {
    StartLevel("practice-movers");
    const Route stored = Stored("practice-movers");
    const Route again = Drive::FindRoute(driver(), {.stored = stored});
    ASSERT_EQ(again.steps.size(), stored.steps.size());
    for (size_t index = 0; index < stored.steps.size(); ++index) {
        // A file keeps a landing on a moving hold to a few decimals.
        EXPECT_LT(glm::distance(again.steps[index].on, stored.steps[index].on), 0.05f) << "step " << index + 1;
        EXPECT_EQ(again.steps[index].angle, stored.steps[index].angle) << "step " << index + 1;
    }
    EXPECT_THAT(again.faults, testing::IsEmpty());
    EXPECT_GE(again.margins.window, 0.25f);
    // An upper bound too, because a huge value that was never narrowed by measuring would pass the
    // check above.
    EXPECT_LT(again.margins.window, 1e6f) << "measured";
}

// The least so far would cut every move after the tightest one down to its margins.
TEST_F(RouteTest, EachMoveIsMeasuredInFull) {
    std::vector<float> angles;
    const Engine::Log::Redirect collect([&](Engine::Log::Level, std::string_view line) {
        ASSERT_THAT(line, HasSubstr("intro.default: ("));
        // The angle follows the closing bracket of the position: "intro.default: (1.0, 2.0): 7.5"
        // yields 7.5.
        angles.push_back(std::stof(std::string(line.substr(line.find("): ") + 3))));
    });
    StartLevel("intro");
    const Route route = Drive::FindRoute(driver(), {.eachMove = true});

    ASSERT_EQ(angles.size(), route.steps.size());
    const auto tightest = std::ranges::min_element(angles);
    EXPECT_EQ(*tightest, route.margins.angle);
    // With angles 9, 4, 7 the largest from the tightest on is 7, which passes. Had the last move
    // been cut to the least so far, it would be 4 and fail.
    EXPECT_GT(*std::max_element(tightest, angles.end()), route.margins.angle);
}

TEST_F(RouteTest, AHintOutOfReachIsReported) {
    Engine::WriteFile(folder / "intro.hints.json", R"({"all": [[40, 3]]})");
    StartLevel("intro");
    const Route route = Drive::FindRoute(driver(), {.quick = true, .patience = 15});
    // An unreachable hint comes back as a fault in the route, not as an exception, and it must be
    // the sole one.
    EXPECT_THAT(route.faults, testing::ElementsAre("missed the hint at (40.0, 3.0)"));
}

TEST_F(RouteTest, AClimbMendsALateStartAndAWrongAim) {
    Route route = Stored("practice-movers");
    // Spoils the second step; at() throws if the route is shorter than that.
    route.steps.at(1).angle += 25.0f;
    options.seed = 7;
    StartLevel("practice-movers");
    StepSeconds(4.3);
    Drive::Climb(driver(), route);
    EXPECT_TRUE(player().IsInExit());
}

TEST_F(RouteTest, TheWholeApplicationPlaysTheSameRoute) {
    options.routesFolder = RoutesFolder();
    StartApplication();
    Climb();
    EXPECT_TRUE(player().IsInExit());
}

TEST_F(RouteTest, AClimbSaysWhereItsRouteIsBrokenAndTouchesNothing) {
    Route route = Stored("intro");
    // With a single step left, the text "step 1" cannot match a later one such as step 10.
    route.steps.resize(1);
    route.steps[0].on.x += 40.0f;
    StartLevel("intro");
    EXPECT_THAT([&] { Drive::Climb(driver(), route); }, testing::ThrowsMessage<Engine::Error>(HasSubstr("step 1")));
    EXPECT_FALSE(player().HasJumped());
}

}
}
