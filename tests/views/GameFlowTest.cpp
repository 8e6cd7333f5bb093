/*
 * Follows a player through whole sessions: first launch, pausing, dying, time trials, locked
 * levels and damaged content. The tests press what is on the screen, wait for a view or overlay to
 * come or go, and then ask the game's controllers or the platform's recorded requests for the
 * outcome. Some start the application a second time to see what was kept. Reading the analytics
 * log stops the application, so it comes last in a test.
 */
#include <fstream>

#include "engine/platform/Application.h"
#include "framework/localisation/LocalisationString.h"
#include "game/GameEngine.h"
#include "game/TimeController.h"
#include "game/player/Player.h"
#include "model/DataController.h"
#include "model/GameProgressController.h"
#include "support/GameScenario.h"

namespace Pelmo::Tests {
namespace {

using Game::ChallengeType;
using Model::GameProgressController;
using ::testing::ElementsAre;

class GameFlowTest : public GameScenario {
protected:
    static bool IsPaused() { return Model::TimeController::instance()->IsPaused(); }

    /// The run events in the analytics log. This ends the run.
    std::vector<std::string> LoggedRuns() {
        // The path is asked for while the application is still running, and the file is opened
        // only after Stop has ended the run.
        const auto path = Engine::Application::instance().folders().save / "analytics.jsonl";
        Stop();
        std::vector<std::string> events;
        std::ifstream log(path);
        for (std::string line; std::getline(log, line);) {
            // None of these names is part of another: "level_restart" does not contain
            // "level_start", so one event is not counted as two. The result keeps the order of the
            // log.
            for (const char* event : {"level_start", "level_complete", "level_failed", "level_restart", "level_quit"}) {
                if (line.find(event) != std::string::npos) events.emplace_back(event);
            }
        }
        return events;
    }

    /// Follows the stored route until the run has a checkpoint.
    void ClimbToCheckpoint() {
        Climb([&] { return engine().HasCheckpoint(); });
        // Tells a climb that ended without a checkpoint from one that reached it. A failed ASSERT
        // leaves only this helper; the calling test goes on.
        ASSERT_TRUE(engine().HasCheckpoint());
    }
    /// The fall into a hazard, whichever level this is.
    void Die() { player().Kill(engine().object()); }
};

TEST_F(GameFlowTest, AFirstLaunchLeadsThroughTheIntroToTheFirstLevelAndOnToTheSecond) {
    StartToMenuButton();
    ASSERT_TRUE(IsAt("ViewLevelSelect") && IsOpen("OverlayChallengePanel") && Shows("1"));
    EXPECT_FALSE(driver().CanPress("TimeTrial"));
    const auto* third = Model::DataController::instance()->GetLevelAt(3, false);
    // Level 3 is still locked here, and is open once level 1 is finished, although the panel then
    // offers level 2.
    EXPECT_FALSE(GameProgressController::instance()->IsUnlocked(*third));

    Play();
    Finish();
    EXPECT_TRUE(IsOpen("OverlayChallengePanel") && Shows("2"));
    EXPECT_TRUE(GameProgressController::instance()->IsUnlocked(*third));
    Select("Level1");
    EXPECT_TRUE(driver().CanPress("TimeTrial") && driver().CanPress("Nightmare") && driver().CanPress("Share"));
    // The first pair was logged on the way to the map, before level 1 was played; the second is
    // level 1 itself.
    EXPECT_THAT(LoggedRuns(), ElementsAre("level_start", "level_complete", "level_start", "level_complete"));
}

TEST_F(GameFlowTest, ACompletedLevelSharesItsMessageAloneWhileTheGameHasNoLink) {
    StartWithCompleted(2);
    Select("Level2");
    Choose("Share");
    const auto& requests = Engine::Application::instance().requests();
    // The text arrives some frames after the press, so the test waits for it before comparing.
    WaitUntil([&] { return !requests.clipboardText.empty(); });
    EXPECT_EQ(requests.clipboardText, Kavu::Localisation::LocalisationString{"ShareDefault"}.Format(2))
        << "no line stands for the link";
}

TEST_F(GameFlowTest, PauseHoldsTheRunAndLeadsToARestartOrTheMap) {
    StartWithCompleted(0);
    Play();
    Sling(90.0f, 0.8f);
    // Five frames into the flight the player is moving, so an unchanged position a second later
    // can only come from the pause.
    Step(5);
    Back();
    const Engine::Vec2 frozen = player().position();
    StepSeconds(1.0);
    EXPECT_EQ(player().position(), frozen);
    Choose("Resume");
    EXPECT_FALSE(IsPaused());

    Choose("Menu");
    Choose("Restart");
    // The restart happens behind a cover. Waiting for both overlays to go means that the checks
    // below see the new run.
    WaitUntil([] { return !IsOpen("OverlayPaused") && !IsOpen("OverlayMetaballTransition"); });
    EXPECT_TRUE(player().IsInFloor() && !IsPaused());

    Choose("Menu");
    Choose("Map");
    WaitForMap();
    EXPECT_FALSE(IsPaused());
    // The first Back closes the panel that is open on the map; the second, with nothing left to
    // close, asks the platform to minimise.
    Back();
    EXPECT_FALSE(IsOpen("OverlayChallengePanel"));
    Back();
    EXPECT_EQ(Engine::Application::instance().requests().minimiseCount, 1);
    const auto runs = LoggedRuns();
    // Play logs the first start, Restart the next two events and Map the quit. Only the last four
    // are compared, so anything logged before them does not matter; last(4) needs at least four to
    // be there.
    EXPECT_THAT(std::span(runs).last(4), ElementsAre("level_start", "level_restart", "level_start", "level_quit"));
}

TEST_F(GameFlowTest, AnEarlyDeathGlidesBackAndALaterOneIsCoveredAndKeepsItsCheckpoint) {
    StartWithCompleted(0);
    Play();
    Sling(90.0f, 0.8f);
    StepSeconds(0.5);
    Die();
    // Ends at whichever comes first, revival or a cover. The check after it then tells the two
    // apart: before a checkpoint the player must be back without one.
    WaitUntil([&] { return !player().IsDead() || IsOpen("OverlayMetaballTransition"); });
    EXPECT_TRUE(player().IsInFloor() && !IsOpen("OverlayMetaballTransition"));

    ClimbToCheckpoint();
    // Measured at the checkpoint, and compared after the death and again after the new start. One
    // unit of difference is allowed.
    const float height = player().position().y;
    Die();
    WaitUntil([&] { return !player().IsDead(); });
    EXPECT_TRUE(IsOpen("OverlayMetaballTransition"));
    EXPECT_NEAR(player().position().y, height, 1.0f);

    // Closing the game saves nothing more, so this is what a killed one finds too.
    StartApplication();
    // Nothing is pressed on the way: the new application goes to the unfinished run by itself and
    // holds it paused.
    WaitUntil([] { return IsAt("ViewGame"); });
    Settle();
    EXPECT_TRUE(IsOpen("OverlayPaused") && IsPaused());
    EXPECT_NEAR(player().position().y, height, 1.0f);
    Choose("Resume");
    // The restored run must also be one that can be played to its end.
    Finish();
}

TEST_F(GameFlowTest, ATimeTrialHasAClockARetryABestTimeAndABanner) {
    StartWithCompleted(1);
    Select("Level1");
    Choose("TimeTrial");
    Play();
    Sling(90.0f, 0.8f);
    WaitUntil([] { return Shows("01"); });
    Choose("Retry");
    // Waits for the clock to be back at zero and the cover gone, so that the climb is timed from a
    // fresh run.
    WaitUntil([&] { return engine().time() == 0.0f && !IsOpen("OverlayMetaballTransition"); });

    Climb();
    // Best times are kept in whole milliseconds: 12.3456 seconds gives 12346. The clock is read as
    // soon as the climb ends, before the banner and the return to the map.
    const int time = Engine::RoundToInt(engine().time() * 1000.0f);
    WaitUntil([] { return Shows("Complete!"); }, 30.0);
    WaitForMap();
    EXPECT_EQ(GameProgressController::instance()->GetBestTime(Challenge(1, ChallengeType::Time)), time);
}

TEST_F(GameFlowTest, ATimeTrialOffersItsLeaderboardOnlyWhereTheGameServicesHaveAScreenForIt) {
    // The case without services must come first, because the options keep the folder once it is
    // set. The application left running after the loop is the one with services, which the rest of
    // the test needs.
    for (const bool services : {false, true}) {
        if (services) options.launch.folders.services = options.launch.folders.save / "services";
        StartWithCompleted(1);
        Select("Level1");
        Choose("TimeTrial");
        StepSeconds(1.0);  // The buttons beside the panel pop up after it.
        EXPECT_EQ(driver().CanPress("Leaderboard"), services);
    }
    Choose("Leaderboard");
    const auto& requests = Engine::Application::instance().requests();
    WaitUntil([&] { return !requests.lastMessage.empty(); });
    EXPECT_EQ(requests.lastMessage, "No scores yet.");
}

TEST_F(GameFlowTest, ALockedLevelOpensNoPanelAndALockedBonusLevelDoesNotStart) {
    StartWithCompleted(0);
    Select("Level3");
    EXPECT_FALSE(IsOpen("OverlayChallengePanel"));
    Select("Bonus1");
    EXPECT_TRUE(Shows("Gather 20 seeds to open"));
    Choose("Play");
    // Gives a wrongly started level two seconds to appear before the view is checked.
    StepSeconds(2.0);
    EXPECT_TRUE(IsAt("ViewLevelSelect") && IsOpen("OverlayChallengePanel"));
}

TEST_F(GameFlowTest, ALevelThatCannotLoadLeadsBackToTheMapAndAMapThatCannotEndsTheProgram) {
    const TempFolder data;
    StartWithCompleted(0);
    // The test cuts files short, so it works on a copy and leaves the real data whole.
    std::filesystem::copy(Engine::Application::instance().folders().data, data.path(),
                          std::filesystem::copy_options::recursive);
    options.launch.folders.data = data.path();
    // Cut to 100 bytes, the bundle is still found but cannot be loaded. The new data folder takes
    // effect with the start that follows.
    std::filesystem::resize_file(data.path() / "ContentBundles/level-first-light", 100);
    StartApplication();
    WaitForMap();
    Press("Play");
    // The game view has to be reached first; otherwise the wait for the map could be met by the
    // map just left.
    WaitUntil([] { return IsAt("ViewGame"); });
    WaitForMap();
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("returning to the map")));

    std::filesystem::resize_file(data.path() / "ContentBundles/level-map", 100);
    StartApplication();
    // The error comes out of the frames being run, so stepping is what must throw; ten seconds is
    // the limit for it.
    EXPECT_THAT([&] { StepSeconds(10.0); },
                testing::ThrowsMessage<std::exception>(testing::HasSubstr("The map could not be loaded")));
    TakeErrors();
    // The folder is deleted when this test's body ends, so the application that reads from it has
    // to stop before that.
    Stop();
}

}
}
