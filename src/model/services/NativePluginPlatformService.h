#pragma once

#include "engine/platform/OnceLog.h"
#include "model/services/DefaultPlatformService.h"
#include "model/services/IAchievementsService.h"
#include "model/services/ILeaderboardsService.h"

namespace Engine {
enum class CloudChangeReason;
}

namespace Pelmo::Model::Services {

/// The service that the game runs on: records in the preference store, mirrored to the cloud store once the player is
/// signed in, and the device's achievements and leaderboards. A failure is logged and answered, never thrown.
class NativePluginPlatformService final : public Engine::Object,
                                          public DefaultPlatformService,
                                          public Kavu::Services::IRemoteProgressService,
                                          public Kavu::Services::IAchievementsService,
                                          public Kavu::Services::ILeaderboardsService {
public:
    static constexpr const char* kFullName = "Pelmo.Model.Services.NativePluginPlatformService";
    static constexpr const char* kUserCancelledLogin = "keyUserCancelledLogin";

    NativePluginPlatformService();

    void Connect(bool reconnect, Kavu::Services::Completion onComplete) override;
    void SaveProgress(const std::string& key, Kavu::Services::IProgressData& data) override;
    void ReplaceProgress(const std::string& key, Kavu::Services::IProgressData& data) override;

    bool IsRemoteProgressAvailable() const override { return _remoteAvailable; }
    void Synchronize() override;

    bool IsAchievementsServiceLoaded() const override;
    /// The device's game services show nothing when an achievement completes.
    bool HasAchievementBanner() const override { return false; }
    void ReportAchievement(const std::string& achievementID, float progress,
                           std::function<void(bool)> onComplete) override;
    void LoadAchievements(AchievementsAnswer onComplete) override;

    bool IsLeaderboardsServiceLoaded() const override;
    void ReportScore(const std::string& leaderboardID, int64_t score, std::function<void(bool)> onComplete) override;
    /// The page always starts at the top, whatever `start` says.
    void LoadScores(const std::string& leaderboardID, Kavu::Services::LeaderboardAnswer onComplete, int start,
                    int count, bool friendsOnly) override;

private:
    void LoadRecord(const std::string& key, Record record, std::function<void(Record)> onComplete) override;
    void MergeCloudCopy(const std::string& key, Kavu::Services::IProgressData& record);
    /// Whenever the cloud store holds a copy that was never read, `readUnseen` runs before the next attempt.
    void Save(const std::string& key, const Kavu::Services::IProgressData& data,
              const std::function<void()>& readUnseen);

    void HandleAuthenicated();
    void HandleCloudServiceInitialised(bool success);
    void HandleKeyValueStoreDidChangeExternallyEvent(Engine::CloudChangeReason reason,
                                                     const std::vector<std::string>& changedKeys);
    void HandleKeyValueStoreDidSynchroniseEvent(bool success);

    bool _remoteAvailable = false;
    Engine::OnceLog _log;
};

}
