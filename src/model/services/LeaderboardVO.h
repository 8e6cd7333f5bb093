#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Kavu::Services {

enum class LeaderboardType { Global, Friends };

constexpr LeaderboardType ToLeaderboardType(bool friendsOnly) {
    return friendsOnly ? LeaderboardType::Friends : LeaderboardType::Global;
}

struct LeaderboardEntryVO {
    int rank = 0;  ///< 1 is the best.
    int64_t score = 0;
    std::string userName;
    bool isFriend = false;
    bool isPlayer = false;
};

/// One loaded page of a leaderboard.
struct LeaderboardVO {
    explicit LeaderboardVO(LeaderboardType pageType) : type(pageType) {}

    bool HasPlayerEntry() const { return playerScore.has_value(); }

    /// Appends a row, unless it has no rank.
    void AddScore(int rank, int64_t score, const std::string& userName, bool isFriend, bool isPlayer) {
        if (rank <= 0) return;
        entries.push_back({rank, score, userName, isFriend, isPlayer});
        if (isPlayer) playerScore = entries.back();
    }

    /// Sets the row of a player who is not on this page.
    void AddPlayerScore(int rank, int64_t score, const std::string& userName) {
        playerScore = LeaderboardEntryVO{rank, score, userName, false, true};
    }

    LeaderboardType type;
    std::vector<LeaderboardEntryVO> entries;
    std::optional<LeaderboardEntryVO> playerScore;
};

}
