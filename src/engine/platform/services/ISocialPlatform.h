#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/services/GameServices.h"

namespace Engine {

struct UserProfile {
    std::string id;
    std::string name;
    bool isFriend = false;
};

/// A range of a leaderboard's scores of all time.
struct ScoreQuery {
    std::string leaderboardId;
    int firstRank = 1;
    int count = 0;
    UserScope scope = UserScope::Global;
};

/// A social platform whose scores name their users by id only, so that profiles are loaded apart.
class ISocialPlatform {
public:
    virtual ~ISocialPlatform() = default;

    virtual UserProfile localUser() const = 0;
    virtual void LoadFriends(std::function<void(bool success, const std::vector<UserProfile>&)> onComplete) = 0;
    virtual void LoadUsers(const std::vector<std::string>& ids,
                           std::function<void(const std::vector<UserProfile>&)> onComplete) = 0;
    virtual void ReportScore(const std::string& leaderboardId, int64_t score, std::function<void(bool)> onComplete) = 0;
    virtual void LoadScores(const ScoreQuery& query, std::function<void(std::optional<ScorePage>)> onComplete) = 0;
};

}
