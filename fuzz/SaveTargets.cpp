/*
 * Feeds damaged saves to the preference store, the progress records, the resume path and the
 * platform service, and checks that what is written back can be read again. Seeds come from a
 * played install or from snapshots of climbs, and are copied into strings at once, because the
 * inputs are later run in the same scratch folder. An input may be refused or read in part, but a
 * broken `Require` or an escaping exception counts as a finding.
 */
#include "PlayedInstall.h"
#include "Target.h"
#include "drive/Driver.h"
#include "drive/LiveLevel.h"
#include "drive/route/Climb.h"
#include "engine/data/Files.h"
#include "engine/platform/PreferenceStore.h"
#include "game/GameEngine.h"
#include "model/GameProgressController.h"
#include "model/services/NativePluginPlatformService.h"
#include "model/services/OfflineAchievementsService.h"

namespace Pelmo::Fuzz {
namespace {

namespace fs = std::filesystem;
using Engine::PreferenceStore;
using Model::Data::GameProgressVO;
using Model::Data::GameStateVO;
using Model::Services::OfflineAchievementsService;
using AchievementData = OfflineAchievementsService::OfflineAchievementData;

constexpr const char* kProgressKey = Model::GameProgressController::kGameProgress;
constexpr const char* kResumeKey = Model::GameProgressController::kGameState;
constexpr const char* kAchievementsKey = OfflineAchievementsService::KEY_DATA;
constexpr const char* kLeaderboard = "board";
/// Between them they have most kinds of element that keep a state.
constexpr std::array kResumedLevels = {"practice-holds", "practice-switches", "practice-pickups", "practice-bobbit"};
constexpr int kFramesPerInput = 6;

void OpenPreferences(const std::string& input) {
    const fs::path folder = ScratchFolder();
    Engine::WriteFile(folder / PreferenceStore::kFileName, input);
    std::string progress;
    {
        // The store lives in its own block, so that it is gone before the file is opened a second
        // time.
        PreferenceStore store(folder);
        progress = store.GetString(kProgressKey);
        store.GetFloat(kResumeKey);
        // `StoredRecord` reads this key as a string, so asking for a number also tries a value of
        // the wrong kind.
        store.GetInt(kAchievementsKey);
        store.SetAside(kResumeKey);
        store.SetInt("new", 1);
        store.Save();
        Require(store.Flush(), "a save succeeds whatever was there");
    }
    const PreferenceStore reopened(folder);
    // The string under the progress key, whatever the damaged file gave for it, must survive the
    // save along with the new number.
    Require(reopened.GetInt("new") == 1 && reopened.GetString(kProgressKey) == progress, "a save reads back");
}

// Runs a record through read, save, read and merge. The first read may complain, and its result is
// dropped on purpose; from then on the record must be sound, since the game would save it in that
// state.
template <class Record>
Record ReadRecord(const std::string& input) {
    Record record;
    static_cast<void>(record.FromJson(input));
    const std::string saved = record.ToJson();

    Record reread;
    Require(reread.FromJson(saved).empty(), "what is saved is sound");
    Require(reread.ToJson() == saved, "what is saved reads back the same");
    reread.Merge(record);
    // Both sides hold the same data here, so a merge that added amounts up instead of reconciling
    // them would show as a changed text.
    Require(reread.ToJson() == saved, "merging a copy of itself changes nothing");
    return record;
}

Seeds StoredRecord(const char* key) {
    return {PreferenceStore(PlayedInstall().save).GetString(key)};
}

/// Snapshots from after each move of a climb.
Seeds ResumeRecords() {
    Seeds seeds;
    for (const char* level : kResumedLevels) {
        Drive::Driver driver({.launch = {.level = level}, .draw = false});
        Drive::Climb(driver, [&] {
            const auto state = std::make_shared<Game::GameEngineState>(Drive::FindRunningLevel()->CaptureState());
            // Turned into text right away, so the seed does not depend on the level, which goes on
            // changing as the climb continues.
            seeds.push_back(GameStateVO(level, "Default", state).ToJson());
            return false;
        });
    }
    return seeds;
}

/// Starting a level takes far longer than resuming it, so each serves for a while, and records of others are only read.
void Resume(const std::string& input) {
    constexpr int kInputsPerLevel = 400;
    static auto& driver = *new std::optional<Drive::Driver>;  // Never ended: the engine's own statics may go first.
    static int inputsLeft = 0;

    const auto record = ReadRecord<GameStateVO>(input);
    // Records of other levels leave before the countdown, so they do not use up the running
    // level's turn.
    if (std::ranges::count(kResumedLevels, record.levelID()) == 0) return;
    // The first record takes the count from 0 to -1, which starts its level and sets the count to
    // 400. The next 400 records of listed levels bring it down to 0, whether or not they fit the
    // running level, and the one after that starts the level it names.
    if (--inputsLeft < 0) {
        inputsLeft = kInputsPerLevel;
        Drive::WaitUntilReady(
            driver.emplace(Drive::DriverOptions{.launch = {.level = record.levelID()}, .draw = false}));
    }
    if (driver->options().launch.level != record.levelID()) return;
    Drive::FindRunningLevel()->RestoreState(*record.capturedState());
    // Some frames must run, since a bad state may only do harm once the elements update from it.
    driver->Wait(kFramesPerInput);
}

Seeds ServiceFiles() {
    Seeds seeds;
    for (const auto& entry : fs::recursive_directory_iterator(PlayedInstall().services)) {
        if (entry.is_regular_file()) seeds.push_back(Engine::ReadFile(entry.path()));
    }
    return seeds;
}

// The callback holds the service by reference, so the service must outlive a load that is still
// pending. The record is saved back under the same key, which takes the write path over the
// damaged files as well.
template <class Record>
void LoadAndSave(Kavu::Services::IProgressService& service, const char* key) {
    service.LoadProgress<Record>(key, [&service, key](std::optional<Record> record) {
        Require(record.has_value(), "a damaged cloud copy does not keep the local one from loading");
        service.SaveProgress(key, *record);
    });
}

/// Every file of the services folder holds the input.
void Synchronise(const std::string& input) {
    const fs::path folder = ScratchFolder();
    for (const char* name : {kProgressKey, kResumeKey, kAchievementsKey, "account.txt"})
        Engine::WriteFile(folder / "cloud" / name, input);
    Engine::WriteFile(folder / "achievements.json", input);
    Engine::WriteFile(folder / fmt::format("leaderboard-{}.json", kLeaderboard), input);

    Engine::World world;
    const auto runFrames = [&] {
        for (int i = 0; i < kFramesPerInput; ++i) world.RunFrame(Engine::Time::kFixedDeltaTime);
    };
    // Set before the service is made and connected, so that it works on the damaged files and not
    // on a real install.
    Engine::Application::instance().setFolders({.services = folder});
    Model::Services::NativePluginPlatformService service;
    service.Connect(false, {});
    runFrames();
    Require(service.IsRemoteProgressAvailable(), "damaged files do not shut the cloud store");

    LoadAndSave<GameProgressVO>(service, kProgressKey);
    LoadAndSave<GameStateVO>(service, kResumeKey);
    LoadAndSave<AchievementData>(service, kAchievementsKey);
    service.LoadAchievements([](const auto&) {});
    service.LoadScores(
        kLeaderboard, [](const auto&) {}, 0, 10, false);
    service.ReportAchievement("AllLevels", 0.5f, {});
    service.ReportScore(kLeaderboard, 1000, {});
    // Gives answers that come in a later frame their chance to run while the service and the world
    // still exist.
    runFrames();
}

// The lambdas put off the work: `PlayedInstall` runs a whole game, which must not happen while
// these statics are being built, but only when seeds are asked for.
const Target kTargets[] = {
    {"preferences", [] { return Seeds{Engine::ReadFile(PlayedInstall().save / PreferenceStore::kFileName)}; },
     OpenPreferences},
    {"progress", [] { return StoredRecord(kProgressKey); }, ReadRecord<GameProgressVO>},
    {"achievements", [] { return StoredRecord(kAchievementsKey); }, ReadRecord<AchievementData>},
    {"resume", ResumeRecords, Resume},
    {"cloud", ServiceFiles, Synchronise},
};

}
}
