/*
 * Bridges the game's progress, achievements and leaderboards to the device's stores and game
 * services. `Connect` signs the player in, which initialises the cloud store, and only its success
 * event sets `_remoteAvailable`. Until then, loads and saves use the local record alone. Cloud
 * events are passed on as `RemoteProgressAvailable` or `RemoteProgressChanged`, on which listeners
 * such as `OfflineAchievementsService` load their record again. Achievement and leaderboard calls
 * depend on the sign-in, not on the cloud store.
 */
#include "model/services/NativePluginPlatformService.h"

#include "engine/core/Log.h"
#include "engine/platform/DeviceServices.h"

namespace Pelmo::Model::Services {

using namespace Kavu::Services;

namespace {

constexpr double kPercent = 100.0;
/// Each further attempt means that yet another install wrote between a read and the write right after it.
constexpr int kCloudSaveAttempts = 3;

Engine::PreferenceStore& Preferences() {
    return Engine::DeviceServices::instance().preferences();
}

Engine::CloudStore& Cloud() {
    return Engine::DeviceServices::instance().cloud();
}

Engine::GameServices& Plugin() {
    return Engine::DeviceServices::instance().gameServices();
}

void Answer(const Completion& onComplete, bool success) {
    if (onComplete) onComplete(success);
}

// `Connect` reads this flag to decide whether it may ask the player again, so it is written out at
// once to last until the next start.
void SaveCancelledLogin(bool cancelled) {
    Preferences().SetInt(NativePluginPlatformService::kUserCancelledLogin, cancelled ? 1 : 0);
    Preferences().Save();
}

// The local user's row is recognised by user id and marked inside the page. If it is not among the
// loaded rows, it is attached separately: with ranks 1 to 10 loaded and the player at 57,
// `entries` holds ten rows and `playerScore` holds rank 57.
LeaderboardVO ToLeaderboard(const Engine::ScorePage& loaded, bool friendsOnly) {
    LeaderboardVO page(ToLeaderboardType(friendsOnly));
    const std::optional<Engine::RankedScore>& own = loaded.localUserScore;
    for (const Engine::RankedScore& score : loaded.scores) {
        page.AddScore(score.rank, score.value, score.userName, false, own && own->userId == score.userId);
    }
    if (own && !page.HasPlayerEntry()) page.AddPlayerScore(own->rank, own->value, own->userName);
    return page;
}

}

// Subscribed before any `Connect`, so that the initialisation it triggers cannot be missed.
NativePluginPlatformService::NativePluginPlatformService() {
    using Self = NativePluginPlatformService;
    Cloud().EventInitialised.Add(this, &Self::HandleCloudServiceInitialised);
    Cloud().EventChangedExternally.Add(this, &Self::HandleKeyValueStoreDidChangeExternallyEvent);
    Cloud().EventSynchronised.Add(this, &Self::HandleKeyValueStoreDidSynchroniseEvent);
}

void NativePluginPlatformService::Connect(bool reconnect, Completion onComplete) {
    const bool declinedBefore = Preferences().GetInt(kUserCancelledLogin, 0) == 1;
    // The base class gets an empty completion, because the caller's one is answered below, once
    // the outcome of the sign-in is known.
    DefaultPlatformService::Connect(reconnect, {});
    if (!Plugin().IsAvailable()) return Answer(onComplete, false);
    if (Plugin().IsSignedIn()) {
        HandleAuthenicated();
        return Answer(onComplete, true);
    }
    // Comes after the signed-in check, so an existing session is used even if an earlier sign-in
    // had failed. Only an explicit `reconnect` asks again after such a failure.
    if (declinedBefore && !reconnect) return Answer(onComplete, false);

    Engine::Log::Info("[NativePluginPlatformService] Authenticating...");
    Plugin().SignIn([self = Engine::Handle(this), onComplete = std::move(onComplete)](bool success) {
        if (!self) return;
        success ? self->HandleAuthenicated() : SaveCancelledLogin(true);
        Answer(onComplete, success);
    });
}

void NativePluginPlatformService::HandleAuthenicated() {
    // Clears the mark of an earlier failure, so that later connects may sign in without
    // `reconnect`.
    SaveCancelledLogin(false);
    Cloud().Initialise();
}

void NativePluginPlatformService::HandleCloudServiceInitialised(bool success) {
    if (!success) return;
    // Set before the event, because its handlers may load at once and `LoadRecord` skips the cloud
    // copy while this is false.
    _remoteAvailable = true;
    RemoteProgressAvailable(*this);
}

void NativePluginPlatformService::HandleKeyValueStoreDidChangeExternallyEvent(
    Engine::CloudChangeReason reason, const std::vector<std::string>& /*changedKeys*/) {
    // The first sync counts as progress becoming available, not as a change. A change that nobody
    // listens for is announced as available instead, so that it is not lost.
    if (reason != Engine::CloudChangeReason::InitialSync && RemoteProgressChanged.HasHandlers()) {
        RemoteProgressChanged(*this);
    } else {
        RemoteProgressAvailable(*this);
    }
}

void NativePluginPlatformService::HandleKeyValueStoreDidSynchroniseEvent(bool /*success*/) {
    RemoteProgressChanged(*this);
}

void NativePluginPlatformService::SaveProgress(const std::string& key, IProgressData& data) {
    // The unseen cloud copy is merged into `data` itself, so the next attempt writes the union of
    // both, and so does the local write.
    Save(key, data, [&] { MergeCloudCopy(key, data); });
}

void NativePluginPlatformService::ReplaceProgress(const std::string& key, IProgressData& data) {
    // The text is dropped on purpose: the read alone lets the next write through, and merging
    // would bring back the progress that is being replaced.
    Save(key, data, [&] { Cloud().GetString(key); });
}

// `SetString` refuses a write while the cloud holds an unread copy. With three attempts,
// `readUnseen` runs at most twice, and a third refusal throws. `ToJson` runs anew for each
// attempt, so it picks up what `readUnseen` merged into the record.
void NativePluginPlatformService::Save(const std::string& key, const IProgressData& data,
                                       const std::function<void()>& readUnseen) {
    try {
        for (int attempt = 1; _remoteAvailable && !Cloud().SetString(key, data.ToJson()); ++attempt) {
            if (attempt == kCloudSaveAttempts) throw Engine::Error("\"{}\" keeps changing", key);
            readUnseen();
        }
    } catch (const std::exception& error) {
        _log.Error(fmt::format("[NativePluginPlatformService] Failed to save to CloudServices: {}", error.what()));
    }
    // Outside the `try`, so the local record is written even when the cloud write failed.
    WriteLocal(key, data);
}

void NativePluginPlatformService::LoadRecord(const std::string& key, Record record,
                                             std::function<void(Record)> onComplete) {
    // The local record is read first and the cloud copy merged into it, so a cloud failure still
    // leaves the local progress to answer with.
    ReadLocal(key, *record);
    try {
        if (_remoteAvailable) MergeCloudCopy(key, *record);
    } catch (const std::exception& error) {
        _log.Error(fmt::format("[NativePluginPlatformService] Failed to load from CloudServices: {}", error.what()));
    }
    onComplete(std::move(record));
}

void NativePluginPlatformService::MergeCloudCopy(const std::string& key, IProgressData& record) {
    const std::string text = Cloud().GetString(key);
    if (text.empty()) return;
    // A fresh record of the same concrete type, since `Merge` can only combine records of one
    // kind.
    const Record copy = record.MakeFresh();
    if (const std::string problem = copy->FromJson(text); !problem.empty()) {
        _log.Error(
            fmt::format("[NativePluginPlatformService] Failed to load from CloudServices: \"{}\" is damaged and has "
                        "been set aside: {}",
                        key, problem));
        // The damaged text gets a key of its own, such as "offlineAchievements.cloud", so that it
        // does not overwrite the local record.
        Preferences().SetString(key + ".cloud", text);
        Preferences().SetAside(key + ".cloud");
        Preferences().Save();
    }
    // Reached after damage as well: whatever `FromJson` could still read is kept.
    record.Merge(*copy);
}

void NativePluginPlatformService::Synchronize() {
    Cloud().Synchronize();
}

bool NativePluginPlatformService::IsAchievementsServiceLoaded() const {
    return Plugin().IsSignedIn();
}

void NativePluginPlatformService::ReportAchievement(const std::string& achievementID, float progress,
                                                    Completion onComplete) {
    if (!Plugin().IsSignedIn()) return Answer(onComplete, false);
    // The game counts progress from 0 to 1 and the platform in percent, so 0.5 is sent as 50.
    // `LoadAchievements` divides it back.
    Plugin().ReportAchievement(achievementID, progress * kPercent, std::move(onComplete));
}

void NativePluginPlatformService::LoadAchievements(AchievementsAnswer onComplete) {
    if (!Plugin().IsSignedIn()) return onComplete(std::nullopt);
    Plugin().LoadAchievements([onComplete = std::move(onComplete)](const auto& loaded) {
        if (!loaded) return onComplete(std::nullopt);
        std::vector<AchievementVO> list;
        for (const auto& [id, percent] : *loaded) list.push_back({id, static_cast<float>(percent / kPercent)});
        onComplete(std::move(list));
    });
}

bool NativePluginPlatformService::IsLeaderboardsServiceLoaded() const {
    return Plugin().IsSignedIn();
}

void NativePluginPlatformService::ReportScore(const std::string& leaderboardID, int64_t score, Completion onComplete) {
    if (!Plugin().IsSignedIn()) return Answer(onComplete, false);
    Plugin().ReportScore(leaderboardID, score, std::move(onComplete));
}

void NativePluginPlatformService::LoadScores(const std::string& leaderboardID, LeaderboardAnswer onComplete,
                                             int /*start*/, int count, bool friendsOnly) {
    if (!Plugin().IsSignedIn()) return onComplete(std::nullopt);
    const auto scope = friendsOnly ? Engine::UserScope::FriendsOnly : Engine::UserScope::Global;
    Plugin().LoadTopScores(leaderboardID, scope, count,
                           [friendsOnly, onComplete = std::move(onComplete)](const auto& loaded) {
                               onComplete(loaded ? std::optional(ToLeaderboard(*loaded, friendsOnly)) : std::nullopt);
                           });
}

}
