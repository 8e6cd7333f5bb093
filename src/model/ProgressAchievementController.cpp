/*
 * Turns the saved progress into four completion ratios and reports them through SocialController.
 * The ratios are recounted from the level data whenever progress is loaded or reset, and after a
 * game result. A report that completes an achievement comes back here through
 * EventAchievementComplete, and a progress-based one is cached until ClearCachedAchievement. Setup
 * has to run before the first report, or that return path is not connected.
 */
#include "model/ProgressAchievementController.h"

#include "engine/data/Register.h"
#include "model/DataController.h"
#include "model/GameProgressController.h"
#include "model/SocialController.h"
#include "model/data/AchievementDescriptionVO.h"

namespace Pelmo::Model {

using Game::ChallengeType;

ENGINE_REGISTER(ProgressAchievementController, "Pelmo.Model.ProgressAchievementController");

void ProgressAchievementController::Tally::Count(bool isComplete) {
    ++total;
    if (isComplete) ++complete;
}

// The casts come before the division because 3 / 4 in integers is 0, while this gives 0.75. When
// both counts are equal the result is exactly 1, which ReportAchievement needs for completion.
float ProgressAchievementController::Tally::Ratio() const {
    return total > 0 ? static_cast<float>(complete) / static_cast<float>(total) : 0.0f;
}

void ProgressAchievementController::Setup() {
    _levels = _nightmares = _timeTrials = {};
    GameProgressController& progress = *GameProgressController::instance();
    progress.EventProgressLoaded.Add(this, &ProgressAchievementController::HandleProgressLoaded);
    progress.EventProgressReset.Add(this, &ProgressAchievementController::HandleProgressLoaded);
    SocialController::instance()->EventAchievementComplete.Add(
        this, &ProgressAchievementController::HandleAchievementComplete);
    // Progress that was loaded before the handlers were added raises no further event for them, so
    // it is counted here.
    if (progress.IsLoaded()) UpdateAchievements();
}

void ProgressAchievementController::UpdateAchievements() {
    const DataController& data = *DataController::instance();
    const GameProgressController& progress = *GameProgressController::instance();
    // The total is the number of levels, while the complete count below comes from Default and
    // Bonus challenges, so the ratio relies on one such challenge to a level.
    Tally levels{.total = static_cast<int>(data.allLevels().size())};
    Tally collectables{.total = data.collectablesCount()};
    Tally timeTrials;
    Tally nightmares;
    for (const Data::LevelVO* level : data.allLevels()) {
        collectables.complete += progress.GetCollectablesCount(*level);
        for (const Data::ChallengeVO& challenge : level->challenges()) {
            const bool complete = progress.IsComplete(challenge);
            switch (challenge.type()) {
                case ChallengeType::Time: timeTrials.Count(complete); break;
                case ChallengeType::Nightmare: nightmares.Count(complete); break;
                case ChallengeType::Default:
                case ChallengeType::Bonus: levels.complete += complete ? 1 : 0; break;
            }
        }
    }

    SocialController& social = *SocialController::instance();
    social.ReportAchievement("allLevels", levels.Ratio(), false);
    social.ReportAchievement("allTimeTrials", timeTrials.Ratio(), false);
    social.ReportAchievement("allNightmares", nightmares.Ratio(), false);
    social.ReportAchievement("allCollectables", collectables.Ratio(), true);

    // Taken off only after the ratio was reported: 12 of 40 levels is reported as 0.3 and kept as
    // 11 of 39.
    _levels = {levels.complete - 1, levels.total - 1};
    _timeTrials = timeTrials;
    _nightmares = nightmares;
}

void ProgressAchievementController::ClearCachedAchievement() {
    _cachedAchievementID.clear();
    _cachedAchievement = nullptr;
}

void ProgressAchievementController::HandleProgressLoaded(GameProgressController& /*sender*/, bool success) {
    if (success) UpdateAchievements();
}

void ProgressAchievementController::HandleAchievementComplete(const std::string& id,
                                                              const Data::AchievementDescriptionVO* description) {
    if (!description || !description->isProgressBased()) return;
    // Id and description are set and cleared together. A later completion replaces one that is
    // still waiting.
    _cachedAchievementID = id;
    _cachedAchievement = description;
}

}
