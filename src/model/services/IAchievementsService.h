#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Kavu::Services {

struct AchievementVO {
    std::string id;
    float progress = 0.0f;  ///< 1 or more is complete.
};

/// Reports and loads the signed-in player's achievements.
class IAchievementsService {
public:
    using AchievementsAnswer = std::function<void(std::optional<std::vector<AchievementVO>>)>;

    virtual ~IAchievementsService() = default;

    virtual bool IsAchievementsServiceLoaded() const = 0;
    /// The platform announces a completed achievement itself, so the game need not.
    virtual bool HasAchievementBanner() const = 0;
    /// `onComplete` may be empty.
    virtual void ReportAchievement(const std::string& achievementID, float progress,
                                   std::function<void(bool)> onComplete) = 0;
    virtual void LoadAchievements(AchievementsAnswer onComplete) = 0;
};

}
