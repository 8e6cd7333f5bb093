/*
 * Turns the platform's score pages, which carry only user ids, into leaderboard pages with names
 * and friend marks. Profiles are kept in `_userCache`, which `LoadUserAndFriends` fills in
 * advance. `LoadScores` fetches the profiles still missing and only then builds the page, so its
 * answer takes one or two platform calls.
 */
#include "model/services/SocialPlatformWrapper.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Pelmo::Model::Services {
namespace {

using namespace Kavu::Services;
namespace Log = Engine::Log;

constexpr int kMaxPageSize = 100;
constexpr int64_t kMillisecondsPerScoreUnit = 10;

}

bool SocialPlatformWrapper::IsFriend(const std::string& userID) const {
    const auto found = _userCache.find(userID);
    return found != _userCache.end() && found->second.isFriend;
}

// "Unknown" also covers a user whose profile the platform did not return.
std::string SocialPlatformWrapper::GetUsername(const std::string& userID) const {
    const auto found = _userCache.find(userID);
    return found == _userCache.end() ? "Unknown" : found->second.name;
}

void SocialPlatformWrapper::AddUserToCache(const Engine::UserProfile& user) {
    _userCache[user.id] = user;
}

void SocialPlatformWrapper::AddUsersToCache(const std::vector<Engine::UserProfile>& users) {
    for (const Engine::UserProfile& user : users) AddUserToCache(user);
}

void SocialPlatformWrapper::LoadUserAndFriends() {
    // The local user is added without waiting for the friends, so the player's own name is known
    // even if that load fails.
    AddUserToCache(_platform.localUser());
    _platform.LoadFriends([this](bool success, const std::vector<Engine::UserProfile>& friends) {
        Log::Info("[SocialPlatformService] friends loaded: {}", success);
        if (success) AddUsersToCache(friends);
    });
}

void SocialPlatformWrapper::ReportScore(const std::string& leaderboardID, int64_t score,
                                        std::function<void(bool)> onComplete) {
    _platform.ReportScore(
        leaderboardID, score, [leaderboardID, score, onComplete = std::move(onComplete)](bool success) {
            Log::Info("[SocialPlatformService] Report score {}: {} {}", leaderboardID, score, success);
            if (onComplete) onComplete(success);
        });
}

void SocialPlatformWrapper::LoadScores(const std::string& leaderboardID, LeaderboardAnswer onComplete, int start,
                                       int count, bool friendsOnly) {
    // Ranks start at 1 and a page is capped at 100 rows: a start of 0 with a count of 250 asks for
    // 100 rows from rank 1.
    const Engine::ScoreQuery query{leaderboardID, std::max(1, start), std::min(kMaxPageSize, count),
                                   friendsOnly ? Engine::UserScope::FriendsOnly : Engine::UserScope::Global};
    _platform.LoadScores(
        query, [this, friendsOnly, onComplete = std::move(onComplete)](std::optional<Engine::ScorePage> loaded) {
            if (!loaded) return onComplete(std::nullopt);
            std::vector<std::string> unknown;
            for (const Engine::RankedScore& score : loaded->scores) {
                if (!_userCache.contains(score.userId)) unknown.push_back(score.userId);
            }
            // With every profile cached, the page is answered without a second call.
            if (unknown.empty()) return onComplete(BuildPage(*loaded, friendsOnly));

            Log::Info("[SocialPlatformService] Loading users: {}", unknown.size());
            // The loaded page moves into the callback, because `loaded` is gone by the time the
            // profiles arrive.
            _platform.LoadUsers(unknown, [this, friendsOnly, onComplete, page = std::move(*loaded)](const auto& users) {
                AddUsersToCache(users);
                onComplete(BuildPage(page, friendsOnly));
            });
        });
}

// Expects the profiles to be cached already, as it only looks them up. Scores are converted to
// milliseconds, so a platform value of 2200 becomes 22000.
LeaderboardVO SocialPlatformWrapper::BuildPage(const Engine::ScorePage& loaded, bool friendsOnly) const {
    Log::Info("[SocialPlatformService] scores loaded: {}", loaded.scores.size());
    LeaderboardVO page(ToLeaderboardType(friendsOnly));
    const std::optional<Engine::RankedScore>& own = loaded.localUserScore;
    for (const Engine::RankedScore& score : loaded.scores) {
        page.AddScore(score.rank, score.value * kMillisecondsPerScoreUnit, GetUsername(score.userId),
                      IsFriend(score.userId), own && own->userId == score.userId);
    }
    // The player's row is added separately only if the loop did not find it on the page, so that
    // it is not replaced needlessly.
    if (own && !page.HasPlayerEntry())
        page.AddPlayerScore(own->rank, own->value * kMillisecondsPerScoreUnit, GetUsername(own->userId));
    return page;
}

}
