/*
 * Checks how progress and achievements travel between installs through a shared services folder.
 * The fixture runs the game as one named install at a time, while OtherInstall opens a second
 * cloud store on the same folder to write behind its back. Tests then look at the game's own
 * answers, at the raw cloud files or at the reasons that a store reported. Notifications are
 * queued, so a test has to step the game or deliver the answers before it can expect them.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <thread>

#include "app/ApplicationController.h"
#include "engine/platform/DeviceServices.h"
#include "engine/platform/SafeFile.h"
#include "model/SocialController.h"
#include "support/InstallFixture.h"

namespace Pelmo::Model {
namespace {

namespace fs = std::filesystem;
using Engine::CloudChangeReason;
using testing::ElementsAre;
using testing::HasSubstr;

const std::string kProgressKey = GameProgressController::kGameProgress;

/// The cloud store of another install that runs at the same time.
struct OtherInstall : Engine::Object {
    // The listener is added before Initialise, so that no reason is missed. This first Deliver
    // still leaves `reasons` empty: the initial sync arrives with a later one, as the test of the
    // reasons shows.
    explicit OtherInstall(const fs::path& services) : cloud(services, answers) {
        cloud.EventChangedExternally.Add(this,
                                         [this](CloudChangeReason reason, const auto&) { reasons.push_back(reason); });
        cloud.Initialise();
        answers.Deliver();
    }
    // The read comes first because SetString refuses to replace a text that this store has not
    // seen, and returns false.
    void Overwrite(const std::string& key, const std::string& text) {
        cloud.GetString(key);
        ASSERT_TRUE(cloud.SetString(key, text));
    }

    // Declared before the store that is given it, so it is constructed first and destroyed last.
    Engine::AnswerQueue answers;
    Engine::CloudStore cloud;
    std::vector<CloudChangeReason> reasons;
};

class CloudSyncTest : public Tests::InstallFixture {
protected:
    CloudSyncTest() { folders.services = services; }

    static SocialController& Social() { return *SocialController::instance(); }
    std::string InCloud(const std::string& key) const {
        return Engine::ReadFileIfPresent(services / "cloud" / key).value_or("");
    }

    const fs::path services = root / "services";
};

// The parameter is the order in which the installs sync. The first one appears again at the end:
// its first sync cannot bring what the second has yet to upload.
class TwoInstallsTest : public CloudSyncTest, public testing::WithParamInterface<std::array<const char*, 3>> {};

TEST_P(TwoInstallsTest, ProgressingApartAndSyncingLeavesBothWithTheUnion) {
    // Without a services folder both installs play offline, so neither sees the other's results
    // before the loop below.
    folders.services.clear();
    Start("phone");
    Play("L0-Default", 9000);
    Play("L1-Default", 5000);
    Progress().Collect("a");
    Social().ReportAchievement("longJump", 1.0f, true);
    Start("tablet");
    Play("L0-Default", 7000);
    Play("L2-Default", 6000);
    Progress().Collect("b");
    Social().ReportAchievement("wallRider", 1.0f, true);

    folders.services = services;
    for (const char* install : GetParam()) {
        Start(install);
        ASSERT_TRUE(Progress().HasRemoteSync());
        Progress().SyncProgress();
        Step(3);
    }

    // Offline again, so what is checked must come from each install's own saves and not from the
    // cloud. L0 was played in 9000 and 7000, and both must end with the lower time.
    folders.services.clear();
    for (const char* install : {"phone", "tablet"}) {
        SCOPED_TRACE(install);
        Start(install);
        EXPECT_EQ(Progress().GetBestTime(Challenge("L0-Default")), 7000);
        EXPECT_TRUE(Progress().IsComplete(Challenge("L1-Default")) && Progress().IsComplete(Challenge("L2-Default")));
        EXPECT_TRUE(Progress().HasAllCollectables(Level("L1")));
        EXPECT_TRUE(Social().IsAchievementComplete("longJump") && Social().IsAchievementComplete("wallRider"));
    }
}

INSTANTIATE_TEST_SUITE_P(EitherOrder, TwoInstallsTest,
                         testing::Values(std::array{"phone", "tablet", "phone"},
                                         std::array{"tablet", "phone", "tablet"}));

TEST_F(CloudSyncTest, ASaveAbsorbsWhatAnotherInstallHasJustWritten) {
    Start();
    OtherInstall other(services);
    other.Overwrite(kProgressKey, R"({"_collectables":["a"]})");
    other.Overwrite("offlineAchievements", R"({"_keys":["longJump"],"_values":[1]})");
    Progress().SyncProgress();
    Progress().Collect("b");
    Social().ReportAchievement("wallRider", 1.0f, true);
    EXPECT_THAT(InCloud(kProgressKey), HasSubstr(R"(["a","b"])"));
    EXPECT_THAT(InCloud("offlineAchievements"), testing::AllOf(HasSubstr("longJump"), HasSubstr("wallRider")));
    // The game has written since this store last read the key, so its write is refused instead of
    // wiping out the union.
    EXPECT_FALSE(other.cloud.SetString(kProgressKey, "{}"));
}

TEST_F(CloudSyncTest, ChangesFromElsewhereArriveByThemselves) {
    Start();
    OtherInstall other(services);
    other.Overwrite(kProgressKey, R"({"_collectables":["a"]})");
    other.Overwrite("offlineAchievements", R"({"_keys":["longJump"],"_values":[1]})");
    EXPECT_FALSE(Progress().IsCollected("a"));
    Step(130);
    EXPECT_TRUE(Progress().IsCollected("a"));
    EXPECT_TRUE(Social().IsAchievementComplete("longJump"));
}

// The other install writes after the game has started, so the reset meets a cloud text that the
// game has not read. If the reset merged or gave way, "a" would be back after the restart.
TEST_F(CloudSyncTest, AResetReplacesEvenACloudCopyThatWasNeverSeen) {
    Start();
    Play("L0-Default", 5);
    Social().ReportAchievement("longJump", 1.0f, true);
    OtherInstall(services).Overwrite(kProgressKey, R"({"_collectables":["a"]})");
    Progress().Reset();
    Social().Reset();
    Step(3);
    Start();
    EXPECT_EQ(Progress().GetCollectablesCount(), 0);
    EXPECT_FALSE(Progress().IsComplete(Challenge("L0-Default")));
    EXPECT_FALSE(Social().IsAchievementComplete("longJump"));
}

TEST_F(CloudSyncTest, ADamagedCloudCopyIsKeptAsideBeforeItIsReplaced) {
    // The comma expression creates the folder before the store is opened on it, since the game has
    // not started yet.
    OtherInstall((fs::create_directory(services), services)).Overwrite(kProgressKey, R"({"_collectables":["a)");
    Start();
    Progress().Collect("b");
    Close();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Failed to load from CloudServices")));
    EXPECT_EQ(Stored(kProgressKey + ".cloud.unreadable-1"), R"({"_collectables":["a)");
    EXPECT_THAT(InCloud(kProgressKey), HasSubstr(R"(["b"])"));
}

TEST_F(CloudSyncTest, AServicesFolderThatVanishesCostsNoProgressAndIsUsedAgainOnItsReturn) {
    Start();
    fs::rename(services, root / "away");
    for (int round = 0; round < 2; ++round) {
        Play("L1-Time", 5000);
        Progress().SyncProgress();
        Step(5);
        // The first round must log an error and the second must not: a lasting outage is reported
        // once.
        EXPECT_EQ(TakeErrors().empty(), round > 0);
        EXPECT_FALSE(Progress().IsSubmittingResult());
    }
    EXPECT_FALSE(fs::exists(services));
    fs::rename(root / "away", services);
    Progress().SyncProgress();
    // Both rounds played L1-Time while the folder was away, so the count that reaches the cloud is
    // 2.
    EXPECT_THAT(InCloud(kProgressKey), HasSubstr(R"("playCount":2)"));
}

TEST_F(CloudSyncTest, AFailedSignInIsRememberedUntilAPlatformScreenReconnects) {
    const auto declined = [this] {
        // Reads the phone's preferences through a new store, hence from disk; -1 would mean that
        // the key is missing.
        return Engine::PreferenceStore(root / "phone").GetInt("keyUserCancelledLogin", -1);
    };
    // A plain file where the folder should be makes the sign-in fail.
    std::ofstream(services) << "in the way";
    Start();
    Engine::DeviceServices::instance().preferences().Flush();
    EXPECT_EQ(declined(), 1);
    EXPECT_THAT(
        TakeErrors(),
        testing::Contains("[ApplicationController] Failed to load Pelmo.Model.Services.NativePluginPlatformService"));

    fs::remove(services);
    Start();
    TakeErrors();
    // The obstacle is gone, yet the remembered refusal keeps this start from signing in. Asking
    // for the achievements screen is what connects again.
    EXPECT_FALSE(Social().IsLoaded());
    Social().ShowAchievementsUI();
    Step(5);
    EXPECT_TRUE(Social().IsLoaded() && Progress().HasRemoteSync());
    EXPECT_NE(Engine::Application::instance().requests().lastMessage, "");
    Close();
    EXPECT_EQ(declined(), 0);
}

TEST_F(CloudSyncTest, TheStoreNamesTheReasonForEachNotification) {
    fs::create_directory(services);
    OtherInstall first(services);
    first.Overwrite("../key", "one");
    EXPECT_FALSE(fs::exists(services / "key"));
    OtherInstall second(services);
    first.Overwrite("../key", "two");
    second.cloud.Poll();
    EXPECT_THROW((void)second.cloud.SetString("big", std::string(Engine::CloudStore::kMaxTextSize + 1, 'x')),
                 Engine::FileError);
    fs::remove_all(services / "cloud");
    const OtherInstall newAccount(services);
    // The first poll finds the account changed, and the second must not report it again. Polling
    // only queues the reasons, so the list stays empty until Deliver.
    second.cloud.Poll();
    second.cloud.Poll();
    EXPECT_THAT(second.reasons, testing::IsEmpty());
    second.answers.Deliver();
    using enum CloudChangeReason;
    EXPECT_THAT(second.reasons, ElementsAre(InitialSync, ServerChange, QuotaViolation, AccountChange));
}

TEST_F(CloudSyncTest, InstallsThatRaceForOneKeyLoseNoUpdate) {
    constexpr int kRounds = 100;
    fs::create_directory(services);
    OtherInstall first(services);
    OtherInstall second(services);
    const auto append = [](OtherInstall& install) {
        for (int done = 0; done < kRounds;) {
            try {
                // SetString returns false if the other install wrote after this read, and the loop
                // then reads again. Only successful writes are counted, so the final text holds 2
                // * 100 = 200 characters; a smaller size means a lost update.
                done += install.cloud.SetString("key", install.cloud.GetString("key") + "x") ? 1 : 0;
            } catch (const Engine::FileError&) {  // A busy machine may keep the lock for too long.
            }
        }
    };
    std::thread thread(append, std::ref(first));
    append(second);
    thread.join();
    EXPECT_EQ(InCloud("key").size(), 2U * kRounds);
}

}
}
