#pragma once

#include "model/services/IAchievementsService.h"
#include "model/services/ILeaderboardsService.h"

namespace Pelmo::Model::Services {

/// Achievements and leaderboards with no platform behind them: reports go nowhere, and every leaderboard is one of
/// four sample pages, which between them show each layout of the time-trial panel.
class OfflineSocialPlatformService final : public Kavu::Services::IAchievementsService,
                                           public Kavu::Services::ILeaderboardsService {
public:
    bool IsAchievementsServiceLoaded() const override { return true; }
    bool HasAchievementBanner() const override { return false; }
    void ReportAchievement(const std::string& achievementID, float progress,
                           std::function<void(bool)> onComplete) override;
    void LoadAchievements(AchievementsAnswer onComplete) override;

    bool IsLeaderboardsServiceLoaded() const override { return true; }
    void ReportScore(const std::string& leaderboardID, int64_t score, std::function<void(bool)> onComplete) override;
    void LoadScores(const std::string& leaderboardID, Kavu::Services::LeaderboardAnswer onComplete, int start,
                    int count, bool friendsOnly) override;
};

}
