/*
 * Sets out what a leaderboard backend must offer. Results arrive through callbacks instead of
 * return values, and a page is optional, so callers have to handle an answer without one.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "model/services/LeaderboardVO.h"

namespace Kavu::Services {

using LeaderboardAnswer = std::function<void(std::optional<LeaderboardVO>)>;

/// Reports scores and loads pages of leaderboards.
class ILeaderboardsService {
public:
    virtual ~ILeaderboardsService() = default;

    virtual bool IsLeaderboardsServiceLoaded() const = 0;
    virtual void ReportScore(const std::string& leaderboardID, int64_t score, std::function<void(bool)> onComplete) = 0;
    virtual void LoadScores(const std::string& leaderboardID, LeaderboardAnswer onComplete, int start, int count,
                            bool friendsOnly) = 0;
};

}
