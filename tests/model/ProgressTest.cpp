/*
 * Checks the rules of progress and the records that keep it: which levels open, which results
 * count, what exactly is stored, how two records merge and what survives damage. The fixture
 * starts the game on a prepared catalogue, and Play feeds it finished or failed runs. Calling
 * Start again acts as a restart, so whatever is still known afterwards came from the saved files.
 * Tests of stored text close the game first and then read the files, while the SavedRecords tests
 * work on the records alone.
 */
#include <gmock/gmock.h>

#include "engine/data/Codec.h"
#include "engine/platform/DeviceServices.h"
#include "game/GameEngineState.h"
#include "model/SocialController.h"
#include "support/InstallFixture.h"

namespace Pelmo::Model {
namespace {

using namespace Data;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The keys are spelled out instead of taken from the controllers, so a changed key, which would
// orphan existing saves, fails here.
const std::string kProgressKey = "keyPelmoGameProgress";
const std::string kStateKey = "keyPelmoGameState";
// Stored text must match this character for character after being parsed and written again. Both
// times are exact in binary, so they print back unchanged.
const std::string kSnapshot =
    R"({"_time":12.5,"_worldTime":14.25,"_checkpointID":"C1","_states":[{"id":"C1","type":"A.B+C",)"
    R"("data":"{\"on\":true}"}],"_achievements":[]})";

class ProgressTest : public Tests::InstallFixture {
protected:
    // One letter per level in catalogue order, 'o' for open and '-' for locked, with the bonus
    // level B0 last.
    static std::string OpenLevels() {
        std::string open;
        for (const LevelVO* level : DataController::instance()->allLevels())
            open += Progress().IsUnlocked(*level) ? 'o' : '-';
        return open;
    }

    // The callback has to run before LoadGameState returns, or value() throws on the empty
    // optional.
    static GameStateVO LoadState() {
        std::optional<GameStateVO> state;
        Progress().LoadGameState([&](auto loaded) { state = std::move(loaded); });
        return state.value();
    }
};

// FromJson returns an empty text on success and otherwise says what was wrong.
template <class Record>
Record Parsed(const std::string& text) {
    Record record;
    EXPECT_EQ(record.FromJson(text), "");
    return record;
}

TEST_F(ProgressTest, TheCatalogueFindsLevelsInTheirOwnLists) {
    Start();
    const DataController& data = *DataController::instance();
    EXPECT_EQ(data.GetLevelIndex(&Level("L3")), 3);
    // B0 is counted in its own list of one, which is why it has index 0 and no next level, and why
    // index 1 there throws.
    EXPECT_EQ(data.GetLevelIndex(&Level("B0")), 0);
    EXPECT_EQ(data.GetLevelIndex(nullptr), -1);
    EXPECT_EQ(data.GetNextLevel(&Level("L5")), &Level("L6"));
    EXPECT_EQ(data.GetNextLevel(&Level("L6")), nullptr);
    EXPECT_EQ(data.GetNextLevel(&Level("B0")), nullptr);
    EXPECT_EQ(data.GetLevelForID(""), nullptr);
    EXPECT_EQ(data.collectablesCount(), 4);
    EXPECT_THROW(data.GetLevelAt(1, true), Engine::Error);
}

TEST_F(ProgressTest, CompletingLevelsOpensThoseInRange) {
    Start();
    EXPECT_EQ(OpenLevels(), "oo------");
    EXPECT_THAT(Play("L1-Default", 5000, false).unlocked, IsEmpty());
    EXPECT_FALSE(Progress().IsUnlocked(Challenge("L1-Time"), Level("L1")));

    EXPECT_THAT(Play("L1-Default", 5000).unlocked, ElementsAre(2));  // L3 has a range of one.
    EXPECT_TRUE(Progress().IsUnlocked(Challenge("L1-Nightmare"), Level("L1")));
    // The next level is the earliest one not yet complete: L0 here although L1 is done, and later
    // L3 once 0, 1, 2 and 4 are complete.
    EXPECT_EQ(Progress().GetNextLevel(), &Level("L0"));
    EXPECT_THAT(Play("L0-Default", 5000).unlocked, IsEmpty());
    // Completing L2 opens L3, one step on, and L4, two steps on.
    EXPECT_THAT(Play("L2-Default", 5000).unlocked, ElementsAre(3, 4));
    EXPECT_THAT(Play("L4-Default", 5000).unlocked, ElementsAre(5, 6));
    EXPECT_EQ(Progress().GetNextLevel(), &Level("L3"));

    Progress().Collect("a");
    // Collecting "a" twice must count once, so B0 stays locked until "b" is there too.
    Progress().Collect("a");
    EXPECT_EQ(OpenLevels(), "ooooooo-");
    Progress().Collect("b");
    EXPECT_TRUE(Progress().HasAllCollectables(Level("L1")));
    Start();
    EXPECT_EQ(OpenLevels(), "oooooooo");
}

// A run that ends short of the exit sets no time. One past the limit at the exit sets a time but
// completes nothing, and is not announced as a best. The flags in the result tell what is new: the
// run of 200 beats the best time, but the trial was complete already, so challengeComplete is
// false.
TEST_F(ProgressTest, ATimeTrialCountsOnlyWithinItsLimitButAlwaysSetsATime) {
    struct Run {
        int time;
        bool reachedExit, challengeComplete, isBestTime;
        int bestTime;
    };
    Start();
    for (const Run& run : {Run{100, false, false, false, 0},
                           {kTimeLimit + 1, true, false, false, kTimeLimit + 1},
                           {kTimeLimit, true, true, true, kTimeLimit},
                           {kTimeLimit + 9, true, false, false, kTimeLimit},
                           {200, true, false, true, 200}}) {
        const GameResultVO result = Play("L6-Time", run.time, run.reachedExit);
        EXPECT_EQ(result.challengeComplete, run.challengeComplete) << run.time;
        EXPECT_EQ(result.bestTime, run.isBestTime) << run.time;
        EXPECT_EQ(Progress().GetBestTime(Challenge("L6-Time")), run.bestTime);
    }
    // Runs that failed are counted as well, so all 5 are here.
    EXPECT_EQ(Progress().GetPlayCount(Challenge("L6-Time")), 5);
    // Both challenges belong to L6, the end of its list, but its time trial does not count as the
    // last level and its default challenge does.
    EXPECT_FALSE(Progress().GetLastPlayed().isLastLevel);
    Play("L6-Default", 1);
    EXPECT_TRUE(Progress().GetLastPlayed().isLastLevel);
}

TEST_F(ProgressTest, TheStoredTextsHaveExactlyTheirKeysInOrder) {
    Start();
    Play("L1-Default", 41250);
    Play("L0-Default", 7, false);
    Progress().Collect("b");
    Progress().Collect("a");
    Progress().StartGame({&Level("L1"), &Challenge("L1-Time"), false, false});
    Progress().CaptureGameState(
        std::make_shared<Game::GameEngineState>(Engine::FromJson<Game::GameEngineState>(kSnapshot)));
    Close();

    // Entries keep the order in which they were made, hence "b" before "a". A challenge without a
    // time is stored as -1, although GetBestTime reports 0 for it.
    EXPECT_EQ(Stored(kProgressKey),
              R"({"_levelProgress":[{"id":"L1-Default","bestTime":41250,"playCount":1,"complete":true},)"
              R"({"id":"L0-Default","bestTime":-1,"playCount":1,"complete":false}],"_collectables":["b","a"],)"
              R"("_lastPlayedLevel":"L1","_lastPlayedChallenge":"L1-Time"})");
    // One level of eight is complete: 1 / 8 = 0.125.
    EXPECT_EQ(
        Stored("offlineAchievements"),
        R"({"_keys":["allLevels","allTimeTrials","allNightmares","allCollectables"],"_values":[0.125,0.0,0.0,0.0]})");
    // The date differs from run to run, so the comparison stops at its first digit.
    EXPECT_THAT(Stored(kStateKey),
                testing::StartsWith(R"({"_levelID":"L1","_challengeID":"L1-Time","_capturedState":)" + kSnapshot +
                                    R"(,"_date":1)"));
    EXPECT_THAT(
        GameStateVO().ToJson(),
        testing::StartsWith(R"({"_levelID":"","_challengeID":"","_capturedState":{"_time":0.0,"_worldTime":0.0,)"
                            R"("_checkpointID":"","_states":[],"_achievements":[]},"_date":1)"));
}

TEST_F(ProgressTest, AnUnfinishedRunIsThereAfterARestartUntilItIsCleared) {
    Start();
    Play("L0-Default", 1);
    // No game has been started, so there is nothing to capture and the record stays empty.
    Progress().CaptureGameState(nullptr);
    EXPECT_EQ(LoadState().levelID(), "");

    Progress().StartGame({&Level("L1"), &Challenge("L1-Default"), false, false});
    Progress().CaptureGameState(nullptr);
    Start();
    EXPECT_EQ(LoadState().challengeID(), "L1-Default");
    // Capturing null after StartGame still records the level and challenge, and reading that back
    // gives an empty snapshot, not a null one.
    EXPECT_NE(LoadState().capturedState(), nullptr);
    Progress().ClearGameState();
    Start();
    EXPECT_EQ(LoadState().levelID(), "");
}

TEST(SavedRecords, ChallengesMergeByCompletionBestTimeAndLargerCount) {
    const auto record = [](std::string_view entry, std::string_view collectables, std::string_view last) {
        return fmt::format(
            R"({{"_levelProgress":[{{"id":"x",{}}}],"_collectables":[{}],"_lastPlayedLevel":"{}","_lastPlayedChallenge":""}})",
            entry, collectables, last);
    };
    const auto entry = [](int time, int plays, bool complete) {
        return fmt::format(R"("bestTime":{},"playCount":{},"complete":{})", time, plays, complete);
    };
    // Local, cloud and merged entry. Completion on either side counts, and so does the larger play
    // count. Between two complete entries the lower time wins; a complete entry's time beats a
    // faster incomplete one, so 50000 stays against 100; and times of 0 or -1 give way to a real
    // one.
    const std::vector<std::array<std::string, 3>> cases = {
        {entry(70000, 3, false), entry(60000, 5, true), entry(60000, 5, true)},
        {entry(50000, 5, true), entry(60000, 3, true), entry(50000, 5, true)},
        {entry(50000, 1, false), entry(0, 1, true), entry(50000, 1, true)},
        {entry(-1, 1, false), entry(60000, 1, true), entry(60000, 1, true)},
        {entry(50000, 1, true), entry(100, 2, false), entry(50000, 2, true)},
    };
    for (const auto& [local, cloud, merged] : cases) {
        auto progress = Parsed<GameProgressVO>(record(local, R"("a","b")", "here"));
        progress.Merge(Parsed<GameProgressVO>(record(cloud, R"("c","a")", "there")));
        // New collectables go after the local ones without repeats, and the last played level
        // stays the local one.
        EXPECT_EQ(progress.ToJson(), record(merged, R"("a","b","c")", "here"));
    }
}

TEST(SavedRecords, OnlyALaterResumeRecordReplacesTheLocalOne) {
    // An equal date keeps the local record, so merging the same record again changes nothing.
    // Quarters and halves are exact in a double of this size, so the comparison is not blurred by
    // rounding.
    auto state = Parsed<GameStateVO>(R"({"_levelID": "local", "_date": 1700000000000.25})");
    state.Merge(Parsed<GameStateVO>(R"({"_levelID": "equal", "_date": 1700000000000.25})"));
    GameStateVO damaged;
    EXPECT_NE(damaged.FromJson(R"({"_levelID": 5})"), "");
    state.Merge(damaged);
    EXPECT_EQ(state.levelID(), "local");
    // A later record wins even when it is empty, so clearing a run on one install also clears it
    // on another.
    state.Merge(Parsed<GameStateVO>(R"({"_levelID": "", "_date": 1700000000000.5})"));
    EXPECT_EQ(state.levelID(), "");
}

TEST_F(ProgressTest, ADamagedRecordIsLoggedOnceKeptAsideAndReadAsFarAsItGoes) {
    const std::string good = R"({"id":"L0-Default","bestTime":900,"playCount":2,"complete":true})";
    // The flag tells whether the sound L0 entry can be recovered. Text cut short or of the wrong
    // shape yields nothing, while a bad entry beside a good one is passed over.
    const std::vector<std::pair<std::string, bool>> cases = {
        {R"({"_levelProgress":[)" + good.substr(0, 30), false},
        {"[1, 2]", false},
        {R"({"_levelProgress":[7,{"bestTime":1},)" + good + R"(],"_collectables":"a"})", true},
        {R"({"_levelProgress":[{"id":"L0-Default","bestTime":"fast","playCount":-4},)" + good + "]}", true},
        {R"({"_levelProgress":[{"id":"L1-Default","bestTime":1e300,"playCount":99999999999},)" + good + "]}", true},
    };
    // The damaged copies of earlier rounds stay on disk, so the number in the file name rises with
    // each case.
    for (int number = 1; const auto& [text, readable] : cases) {
        Store(kProgressKey, text);
        Start();
        // Reads the same damaged text a second time, which must not log a second error.
        Progress().Reload();
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(kProgressKey))) << text;
        EXPECT_EQ(Progress().GetBestTime(Challenge("L0-Default")), readable ? 900 : 0) << text;
        // Causes a save over the damaged record, whose original text must still be found in the
        // copy.
        Play("L1-Default", 5);
        Close();
        EXPECT_EQ(Stored(fmt::format("{}.unreadable-{}", kProgressKey, number++)), text);
    }
}

// An entry for an unknown id is carried along unchanged, including a play count at the largest
// 32-bit value. An unknown last level reads as null.
TEST_F(ProgressTest, IdsThatTheCatalogueDoesNotKnowSurviveASave) {
    Store(
        kProgressKey,
        R"({"_levelProgress":[{"id":"future","bestTime":5,"playCount":2147483647,"complete":true}],"_lastPlayedLevel":"gone"})");
    Start();
    EXPECT_EQ(Progress().GetLastPlayed().level, nullptr);
    Play("L0-Default", 5);
    Close();
    EXPECT_THAT(Stored(kProgressKey),
                HasSubstr(R"({"id":"future","bestTime":5,"playCount":2147483647,"complete":true})"));
}

TEST_F(ProgressTest, DamagedAchievementsKeepWhatIsSound) {
    // Keys and values pair up by position. The second "a" does not lower the first, 3 is no name,
    // "b" has null for a value and "surplus" has none, so only "a" and "c" are complete.
    Store("offlineAchievements", R"({"_keys":["a","a",3,"b","c","surplus"],"_values":[1,0.5,1,null,1]})");
    Start();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("offlineAchievements")));
    for (const std::string id : {"a", "b", "c", "surplus"}) {
        EXPECT_EQ(SocialController::instance()->IsAchievementComplete(id), id == "a" || id == "c") << id;
    }
}

TEST_F(ProgressTest, TheGameGoesOnWhenTheSaveFolderCannotBeWritten) {
    // The install's folder now leads to something that is not a directory, so no save can be
    // written there.
    std::filesystem::create_symlink("/dev/null", root / "phone");
    Start();
    Play("L0-Default", 5);
    Play("L1-Default", 5);
    // Reloading must not drop the progress held in memory just because the disk has none.
    Progress().Reload();
    EXPECT_TRUE(Progress().IsComplete(Challenge("L0-Default")));
    Close();
    const std::vector<std::string> errors = TakeErrors();
    // Several saves fail during the test, but the failure is logged once.
    EXPECT_THAT(errors, testing::Contains(HasSubstr("Failed to save")).Times(1));
}

}
}
