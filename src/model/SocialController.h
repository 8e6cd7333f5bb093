#pragma once

#include <memory>

#include "framework/Singleton.h"
#include "model/services/IAchievementsService.h"
#include "model/services/ILeaderboardsService.h"
#include "model/services/OfflineAchievementsService.h"

namespace Pelmo::Model {

namespace Data {
class AchievementDescriptionVO;
class ChallengeVO;
struct GameResultVO;
}

/// The game's one door to achievements, leaderboards and sharing. With nobody signed in, achievements are kept on the
/// device only, scores are skipped and leaderboards answer nothing. An answer may come frames later: a callback must
/// not assume that whoever asked still exists.
class SocialController final : public Kavu::Singleton<SocialController> {
public:
    /// After the progress has loaded. Either service may be null.
    void Load(std::shared_ptr<Kavu::Services::ILeaderboardsService> platformLeaderboards,
              std::shared_ptr<Kavu::Services::IAchievementsService> platformAchievements);
    /// Whether a player is signed in.
    bool IsLoaded() const;
    /// Forgets the achievements kept on the device and in the cloud copy.
    void Reset();

    /// Whether the game announces achievements itself.
    bool ShowAchievementBanner() const;
    /// A `progress` of 1 completes the achievement.
    void ReportAchievement(const std::string& id, float progress, bool autoSave);
    /// By the device's own record, never the platform's.
    bool IsAchievementComplete(std::string_view id) const;
    void GetAchievements(std::function<void(const std::vector<Kavu::Services::AchievementVO>&)> onComplete);

    /// Waits for a score that is being submitted, so that the page holds it.
    void GetLeaderboardForChallenge(const Data::ChallengeVO& challenge, Kavu::Services::LeaderboardType type,
                                    Kavu::Services::LeaderboardAnswer onComplete, int start, int count);
    void SetGameResult(const Data::GameResultVO& result, Kavu::Services::Completion onComplete);

    bool HasPendingRatingRequest() const { return _hasPendingRatingRequest; }
    void RequestRating() { _hasPendingRatingRequest = false; }

    /// The platform's own screens. The first request while signed out tries to sign in.
    void ShowLeaderboardUI(const std::string& leaderboardID);
    void ShowAchievementsUI();
    /// Shares the message with a picture of this frame.
    void Share(const std::string& message, const std::string& url);

    /// The first time on this device. The description is null when the catalogue has none.
    Engine::Event<const std::string&, const Data::AchievementDescriptionVO*> EventAchievementComplete;

private:
    Engine::Routine RoutineGetLeaderboard(std::string leaderboardID, Kavu::Services::LeaderboardType type,
                                          Kavu::Services::LeaderboardAnswer onComplete, int start, int count);
    std::vector<Kavu::Services::AchievementVO> GetOfflineAchievements() const;
    void ShowPlatformScreen(bool signedIn, Kavu::Services::IProgressService* connection, std::function<void()> show);

    std::shared_ptr<Kavu::Services::ILeaderboardsService> _platformLeaderboards;
    std::shared_ptr<Kavu::Services::IAchievementsService> _platformAchievements;
    std::unique_ptr<Services::OfflineAchievementsService> _offlineAchievements;
    bool _hasPendingRatingRequest = false;
    bool _hasAttemptedToReconnect = false;

    BOOST_DESCRIBE_CLASS(SocialController, (Singleton<SocialController>), (), (), ())
};

}
