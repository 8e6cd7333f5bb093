#pragma once

#include <map>

#include "engine/platform/services/ISocialPlatform.h"
#include "model/services/ILeaderboardsService.h"

namespace Pelmo::Model::Services {

/// Leaderboards over a generic social platform, with a cache of user profiles that turns the ids in scores into names.
/// It must outlive the answers it waits for.
class SocialPlatformWrapper {
public:
    explicit SocialPlatformWrapper(Engine::ISocialPlatform& platform) : _platform(platform) {}

    Engine::ISocialPlatform& platform() const { return _platform; }
    bool IsFriend(const std::string& userID) const;
    std::string GetUsername(const std::string& userID) const;
    void AddUserToCache(const Engine::UserProfile& user);
    void AddUsersToCache(const std::vector<Engine::UserProfile>& users);

    void LoadUserAndFriends();
    void ReportScore(const std::string& leaderboardID, int64_t score, std::function<void(bool)> onComplete);
    void LoadScores(const std::string& leaderboardID, Kavu::Services::LeaderboardAnswer onComplete, int start,
                    int count, bool friendsOnly);

private:
    Kavu::Services::LeaderboardVO BuildPage(const Engine::ScorePage& loaded, bool friendsOnly) const;

    Engine::ISocialPlatform& _platform;
    std::map<std::string, Engine::UserProfile> _userCache;
};

}
