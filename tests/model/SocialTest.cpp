/*
 * Plays challenges through the install fixture and checks what the social side makes of them:
 * achievement progress, leaderboards, rating requests and logged events. Answers come through
 * callbacks and requests, so the helpers step the program and flatten each answer into text or a
 * map that one expectation can compare. A services folder set before the start gives a signed-in
 * player; without one the program runs signed out. Other tests drive sharing, the log, the
 * platform wrapper and the offline platform directly.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <regex>

#include "engine/graphics/Bitmap.h"
#include "engine/platform/DeviceServices.h"
#include "engine/platform/SafeFile.h"
#include "model/AnalyticsController.h"
#include "model/ProgressAchievementController.h"
#include "model/SocialController.h"
#include "model/services/LeaderboardCachingService.h"
#include "model/services/OfflineSocialPlatformService.h"
#include "model/services/SocialPlatformWrapper.h"
#include "support/InstallFixture.h"
#include "support/Scenario.h"

namespace Pelmo::Model {
namespace {

using namespace Kavu::Services;
using Engine::AnalyticsLog;
using testing::ElementsAre;
using testing::HasSubstr;

// Puts a page on one line: the player's row shows * for the name, and the separate own score, if
// there is one, ends the line, as in "1 Ada 4000, 2 * 5000, own 2 5000".
std::string Rows(const LeaderboardVO& page) {
    std::string text;
    for (const auto& row : page.entries)
        text += fmt::format("{} {} {}, ", row.rank, row.isPlayer ? "*" : row.userName, row.score);
    return page.playerScore ? text + fmt::format("own {} {}", page.playerScore->rank, page.playerScore->score) : text;
}

class SocialTest : public Tests::InstallFixture {
protected:
    static SocialController& Social() { return *SocialController::instance(); }

    // The callback writes into a local map, so the step must come before the return: it gives the
    // answer time to arrive while the map still exists.
    std::map<std::string, float> Achievements() {
        std::map<std::string, float> progress;
        Social().GetAchievements([&](const auto& list) {
            for (const AchievementVO& achievement : list) progress[achievement.id] = achievement.progress;
        });
        Step();
        return progress;
    }

    /// Each logged event as its name and its parameters.
    std::vector<std::string> Events() const {
        // Drops the "at" number, so that expectations need not know it. A line that does not fit
        // the pattern passes through unchanged.
        const std::regex form(R"re(\{"at":\d+,"event":"(\w+)","parameters":(.*)\})re");
        std::vector<std::string> events;
        std::ifstream file(folders.save / AnalyticsLog::kFileName);
        for (std::string line; std::getline(file, line);) events.push_back(std::regex_replace(line, form, "$1 $2"));
        return events;
    }
};

TEST_F(SocialTest, ProgressAchievementsFollowTheSaveAndCompleteOnce) {
    Start();
    ProgressAchievementController& statistics = *ProgressAchievementController::instance();
    std::vector<std::string> completed;
    Social().EventAchievementComplete.Add(&Social(),
                                          [&](const std::string& id, const auto*) { completed.push_back(id); });
    Progress().Collect("c");
    // Both time trials are finished but only one of two nightmares, hence 1.0 and 0.5 below. The
    // second run of L6-Time must not announce the finished achievement again.
    for (const char* challenge : {"L0-Default", "B0-Bonus", "L1-Time", "L1-Nightmare", "L6-Time", "L6-Time"})
        Play(challenge, 5000);

    EXPECT_EQ(Achievements(),
              (std::map<std::string, float>{
                  {"allLevels", 0.25f}, {"allTimeTrials", 1.0f}, {"allNightmares", 0.5f}, {"allCollectables", 0.25f}}));
    EXPECT_EQ(statistics.statLevelsComplete(), 1);
    EXPECT_EQ(statistics.statLevelsTotal(), 7);
    // This id raises the completion event too, but it does not replace the cached achievement, and
    // the log keeps its single unlock entry.
    Social().ReportAchievement("undescribed", 1.0f, true);
    EXPECT_THAT(completed, ElementsAre("allTimeTrials", "undescribed"));
    EXPECT_EQ(statistics.cachedAchievementID(), "allTimeTrials");
    EXPECT_THAT(Events(), testing::Contains(HasSubstr("unlock_achievement")).Times(1));
    EXPECT_THAT(
        Events(),
        testing::Contains(
            R"(unlock_achievement {"level":"L6","level_name":"6_levelL6","achievement_id":"allTimeTrials","achievement_name":"Quick as a Drip"})"));

    // After both resets the same achievement can complete afresh: two ids were recorded before, so
    // finishing both trials again makes three.
    Progress().Reset();
    Social().Reset();
    EXPECT_EQ(Achievements()["allTimeTrials"], 0.0f);
    Play("L1-Time", 5000);
    Play("L6-Time", 5000);
    EXPECT_EQ(completed.size(), 3U);
}

TEST_F(SocialTest, AKindOfChallengeThatTheCatalogueLacksCountsAsZero) {
    withChallenges = false;
    Start();
    // With no such challenge the share is nothing out of nothing; it has to be 0, as a NaN would
    // fail this comparison.
    EXPECT_EQ(Achievements()["allNightmares"], 0.0f);
    Close();
    EXPECT_THAT(Stored("offlineAchievements"), HasSubstr("[0.0,0.0,0.0,0.0]"));
}

// Times are in milliseconds and less is better, equal times share a rank, and a page holds three
// rows here. With 9000 the player comes after Ada, Bo and Cy, so rank 4 appears only as the own
// score.
TEST_F(SocialTest, ALeaderboardFetchedAfterARunHoldsItsTimeAndIsCached) {
    folders.services = root / "services";
    std::filesystem::create_directory(folders.services);
    std::ofstream(folders.services / "leaderboard-L1.json") << R"({"Ada": 4000, "Bo": 6000, "Cy": 6000})";
    Start();
    auto& cache = *Services::LeaderboardCachingService::instance();
    const auto fetch = [&] {
        const auto request = cache.GetLeaderboardForChallenge(Challenge("L1-Time"), LeaderboardType::Friends, 1, 3);
        EXPECT_EQ(request->id(), "L1_Friends_1_3");
        Step(3);
        return request->leaderboard() ? Rows(*request->leaderboard()) : "none";
    };

    Play("L1-Time", 9000);
    EXPECT_TRUE(Progress().IsSubmittingResult());
    EXPECT_EQ(fetch(), "1 Ada 4000, 2 Bo 6000, 2 Cy 6000, own 4 9000");
    // Of these runs only 5000 counts: 8000 is slower and the run of 10 fails. The old page is
    // still served until the cache is cleared; then the player takes rank 2, Bo moves to 3, and
    // Cy, level with Bo, no longer fits.
    Play("L1-Time", 5000);
    Play("L1-Time", 8000);
    Play("L1-Time", 10, false);
    EXPECT_THAT(fetch(), HasSubstr("own 4 9000"));
    cache.Clear();
    EXPECT_EQ(fetch(), "1 Ada 4000, 2 * 5000, 3 Bo 6000, own 2 5000");
    EXPECT_EQ(Achievements()["allTimeTrials"], 0.5f);

    Social().ShowLeaderboardUI("L1");
    Step();
    EXPECT_THAT(Engine::Application::instance().requests().lastMessage, HasSubstr("1. Ada: 4.00 s"));
    Social().ShowAchievementsUI();
    Step();
    EXPECT_THAT(Engine::Application::instance().requests().lastMessage, HasSubstr("Quick as a Drip: 50%"));
}

TEST_F(SocialTest, SignedInTheGameStillAnnouncesAchievementsItself) {
    folders.services = root / "services";
    std::filesystem::create_directory(folders.services);
    Start();
    ASSERT_TRUE(Social().IsLoaded());
    EXPECT_TRUE(Social().ShowAchievementBanner());
}

TEST_F(SocialTest, SignedOutNothingWaitsAndTheRatingIsStillRequested) {
    Start();
    EXPECT_TRUE(Social().ShowAchievementBanner());
    Play("L1-Time", 5000);
    // Signed out, no score is on its way, and a finished time trial does not ask for a rating; the
    // default challenge further down does. The leaderboard request completes without a step, and
    // its empty answer must not enter the cache.
    EXPECT_FALSE(Progress().IsSubmittingResult() || Social().HasPendingRatingRequest());
    auto& cache = *Services::LeaderboardCachingService::instance();
    const auto request = cache.GetLeaderboardForChallenge(Challenge("L1-Time"), LeaderboardType::Global, 1, 3);
    EXPECT_TRUE(request->IsComplete() && !request->leaderboard());
    EXPECT_FALSE(cache.HasCache(Challenge("L1-Time"), LeaderboardType::Global, 1, 3));

    Play("L1-Default", 5000);
    EXPECT_TRUE(Social().HasPendingRatingRequest());
    // Once the rating has been requested, another finished default challenge must not bring the
    // request back.
    Social().RequestRating();
    Play("L1-Default", 4000);
    EXPECT_FALSE(Social().HasPendingRatingRequest());
}

TEST_F(SocialTest, AnalyticsEventsHaveTheirNamesAndWaitForTheService) {
    Open();
    // Tracked before the start, this event must be absent: the list below is matched whole and in
    // order.
    AnalyticsController::instance()->TrackButton("too early");
    Start();
    Play("B0-Bonus", 1200);
    Play("L1-Nightmare", 800, false);
    AnalyticsController::instance()->TrackGameQuit({&Level("L1"), &Challenge("L1-Time"), false, 5, {}});
    AnalyticsController::instance()->TrackSetting("language", "fr");
    EXPECT_THAT(
        Events(),
        ElementsAre(
            R"(level_start {"level":"B0","level_name":"0_levelB0"})",
            R"(level_complete {"level":"B0","level_name":"0_levelB0","time":1200})",
            R"(nightmare_start {"level":"L1","level_name":"1_levelL1"})",
            R"(nightmare_failed {"level":"L1","level_name":"1_levelL1","time":800,"player_x":1.5,"player_y":20.0})",
            testing::StartsWith("timeTrial_quit "), R"(setting {"item_id":"language","state":"fr"})"));
}

// About a million characters go in, so the log has to roll over. Since file_size throws for a
// missing file, the loop also proves that both the current and the previous file exist.
TEST_F(SocialTest, TheAnalyticsLogStaysSmall) {
    AnalyticsLog log(root.path());
    for (int i = 0; i < 100; ++i) log.LogEvent("event", {{"text", std::string(10000, 'x')}});
    for (const char* name : {AnalyticsLog::kFileName, AnalyticsLog::kPreviousFileName}) {
        EXPECT_LE(std::filesystem::file_size(root / name), AnalyticsLog::kMaxFileSize);
    }
}

using ShareTest = Tests::Scenario;

TEST_F(ShareTest, SharingSavesThisFramesPictureAndCopiesTheText) {
    // Drawing is on because the saved picture is read back: the camera clears to pure green, and a
    // pixel of the first screenshot must show it.
    options.draw = true;
    StartContent({"Services"});
    Tests::TextAssets assets;
    assets.Add("Template", "Green", R"({"components": {"Camera": {"_backgroundColor": "#00ff00"}}})");
    Engine::Instantiate(Engine::Assets::Get<Engine::Template>("Green"));
    const auto& requests = Engine::Application::instance().requests();

    SocialController::instance()->Share("Look", "https://example.org");
    Step();
    EXPECT_EQ(requests.clipboardText, "Look\nhttps://example.org\n#Pelmo");
    SocialController::instance()->Share("Alone", "");
    Step(2);
    EXPECT_EQ(requests.clipboardText, "Alone");
    EXPECT_THAT(requests.lastMessage, HasSubstr("screenshot-2.png"));
    const auto png = Engine::ReadFileIfPresent(options.launch.folders.save / "Shared/screenshot-1.png");
    EXPECT_EQ(Engine::Bitmap::FromPng(png.value()).At(5, 5), (Engine::Pixel{0, 255, 0, 255}));
}

/// A platform that knows "me", one friend and one stranger, and answers at once.
struct SmallPlatform final : Engine::ISocialPlatform {
    Engine::UserProfile localUser() const override { return {"me", "Me"}; }
    void LoadFriends(std::function<void(bool, const std::vector<Engine::UserProfile>&)> onComplete) override {
        onComplete(true, {{"f", "Friend", true}});
    }
    void LoadUsers(const std::vector<std::string>& ids,
                   std::function<void(const std::vector<Engine::UserProfile>&)> onComplete) override {
        asked = ids;
        onComplete({{"s", "Stranger"}});
    }
    void ReportScore(const std::string&, int64_t, std::function<void(bool)> onComplete) override { onComplete(true); }
    void LoadScores(const Engine::ScoreQuery& query,
                    std::function<void(std::optional<Engine::ScorePage>)> onComplete) override {
        range = {query.firstRank, query.count};
        onComplete(Engine::ScorePage{{{1, 10, "f"}, {2, 20, "s"}, {3, 30, "gone"}}, Engine::RankedScore{9, 90, "me"}});
    }

    std::vector<std::string> asked;
    std::pair<int, int> range;
};

TEST_F(SocialTest, TheWrapperLoadsOnlyTheProfilesThatItLacks) {
    SmallPlatform platform;
    Services::SocialPlatformWrapper wrapper(platform);
    wrapper.LoadUserAndFriends();
    std::string rows;
    // Rank 0 and 500 rows must reach the platform as rank 1 and 100 rows, and its scores come back
    // ten times as large, 10 as 100. The player and the friend are known from the call before, so
    // only s and gone are asked for; gone gets no answer and reads Unknown.
    wrapper.LoadScores(
        "board", [&](auto page) { rows = Rows(page.value()); }, 0, 500, false);
    EXPECT_EQ(rows, "1 Friend 100, 2 Stranger 200, 3 Unknown 300, own 9 900");
    EXPECT_THAT(platform.asked, ElementsAre("s", "gone"));
    EXPECT_EQ(platform.range, std::pair(1, 100));
}

TEST_F(SocialTest, TheOfflinePlatformDealsAllFourSamplePages) {
    Open();
    // A set, so repeated pages collapse: a hundred loads, each by a new service, must show exactly
    // four different ones.
    std::set<std::string> pages;
    for (int i = 0; i < 100; ++i)
        Services::OfflineSocialPlatformService().LoadScores(
            "", [&](auto page) { pages.insert(Rows(page.value())); }, 1, 3, true);
    EXPECT_EQ(pages.size(), 4U);
    EXPECT_THAT(pages, testing::Contains("1 * 15000, own 1 15000"));
}

}
}
