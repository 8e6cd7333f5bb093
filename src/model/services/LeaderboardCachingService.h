#pragma once

#include <map>
#include <memory>

#include "framework/Singleton.h"
#include "model/services/LeaderboardVO.h"

namespace Pelmo::Model::Data {
class ChallengeVO;
}

namespace Pelmo::Model::Services {

/// A fetch of one leaderboard page, to be polled until it is complete.
class LeaderboardRequest {
public:
    explicit LeaderboardRequest(std::string id) : _id(std::move(id)) {}

    /// The page's key in the cache.
    const std::string& id() const { return _id; }
    bool IsComplete() const { return _complete; }
    /// Null until complete, and when the fetch failed.
    const Kavu::Services::LeaderboardVO* leaderboard() const { return _leaderboard ? &*_leaderboard : nullptr; }
    void Complete(std::optional<Kavu::Services::LeaderboardVO> leaderboard);

private:
    std::string _id;
    bool _complete = false;
    std::optional<Kavu::Services::LeaderboardVO> _leaderboard;
};

/// Keeps fetched leaderboard pages until the map is left. A failed fetch is not kept.
class LeaderboardCachingService final : public Kavu::Singleton<LeaderboardCachingService> {
public:
    using LeaderboardType = Kavu::Services::LeaderboardType;

    /// Null when the page is not cached. Valid until `Clear`.
    const Kavu::Services::LeaderboardVO* GetCachedLeaderboard(const Data::ChallengeVO& challenge, LeaderboardType type,
                                                              int start, int count) const;
    bool HasCache(const Data::ChallengeVO& challenge, LeaderboardType type, int start, int count) const {
        return GetCachedLeaderboard(challenge, type, start, count) != nullptr;
    }
    /// Already complete when the page is cached.
    std::shared_ptr<LeaderboardRequest> GetLeaderboardForChallenge(const Data::ChallengeVO& challenge,
                                                                   LeaderboardType type, int start, int count);
    void Clear() { _cache.clear(); }

private:
    std::map<std::string, Kavu::Services::LeaderboardVO> _cache;

    BOOST_DESCRIBE_CLASS(LeaderboardCachingService, (Singleton<LeaderboardCachingService>), (), (), ())
};

}
