#pragma once

#include <string>

#include "framework/Singleton.h"

namespace Pelmo::Model {

class GameProgressController;
namespace Data {
class AchievementDescriptionVO;
}

/// Reports the four achievements that follow the saved progress, and keeps the figures for the map's statistics panel.
class ProgressAchievementController final : public Kavu::Singleton<ProgressAchievementController> {
public:
    void Setup();
    void UpdateAchievements();

    /// These two leave the intro out.
    int statLevelsComplete() const { return _levels.complete; }
    int statLevelsTotal() const { return _levels.total; }
    int statHardComplete() const { return _nightmares.complete; }
    int statHardTotal() const { return _nightmares.total; }
    int statTimeTrialComplete() const { return _timeTrials.complete; }
    int statTimeTrialTotal() const { return _timeTrials.total; }

    /// The progress-based achievement that completed last and has not been announced yet.
    bool HasCachedAchievement() const { return !_cachedAchievementID.empty(); }
    const std::string& cachedAchievementID() const { return _cachedAchievementID; }
    const Data::AchievementDescriptionVO* cachedAchievement() const { return _cachedAchievement; }
    void ClearCachedAchievement();

private:
    struct Tally {
        void Count(bool isComplete);
        /// 0 when there is nothing to count.
        float Ratio() const;

        int complete = 0;
        int total = 0;
    };

    void HandleProgressLoaded(GameProgressController& sender, bool success);
    void HandleAchievementComplete(const std::string& id, const Data::AchievementDescriptionVO* description);

    Tally _levels;
    Tally _nightmares;
    Tally _timeTrials;
    std::string _cachedAchievementID;
    const Data::AchievementDescriptionVO* _cachedAchievement = nullptr;

    BOOST_DESCRIBE_CLASS(ProgressAchievementController, (Singleton<ProgressAchievementController>), (), (), ())
};

}
