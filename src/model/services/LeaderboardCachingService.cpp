/*
 * Serves leaderboard pages from a map and fetches the missing ones through `SocialController`. The
 * caller gets a request object at once and polls it, whether the page came from the map or is
 * still on its way.
 */
#include "model/services/LeaderboardCachingService.h"

#include "engine/data/Register.h"
#include "model/SocialController.h"
#include "model/data/LevelVO.h"

namespace Pelmo::Model::Services {

using namespace Kavu::Services;

ENGINE_REGISTER(LeaderboardCachingService, "Pelmo.Model.Services.LeaderboardCachingService");

namespace {

// The same challenge with 1 and 10 gives "<id>_Friends_1_10" or "<id>_Global_1_10". Overlapping
// ranges have different keys, so each is fetched and kept on its own.
std::string KeyOf(const Data::ChallengeVO& challenge, LeaderboardType type, int start, int count) {
    return fmt::format("{}_{}_{}_{}", challenge.leaderboardId(),
                       type == LeaderboardType::Friends ? "Friends" : "Global", start, count);
}

}

void LeaderboardRequest::Complete(std::optional<LeaderboardVO> leaderboard) {
    _leaderboard = std::move(leaderboard);
    _complete = true;
}

const LeaderboardVO* LeaderboardCachingService::GetCachedLeaderboard(const Data::ChallengeVO& challenge,
                                                                     LeaderboardType type, int start, int count) const {
    const auto found = _cache.find(KeyOf(challenge, type, start, count));
    return found == _cache.end() ? nullptr : &found->second;
}

std::shared_ptr<LeaderboardRequest> LeaderboardCachingService::GetLeaderboardForChallenge(
    const Data::ChallengeVO& challenge, LeaderboardType type, int start, int count) {
    auto request = std::make_shared<LeaderboardRequest>(KeyOf(challenge, type, start, count));
    if (const LeaderboardVO* cached = GetCachedLeaderboard(challenge, type, start, count)) {
        // The request gets its own copy, so it outlives a later `Clear`.
        request->Complete(*cached);
        return request;
    }
    // The callback shares ownership of the request, which therefore completes even if the caller
    // has dropped it or the service is gone.
    const auto keep = [self = Engine::Handle(this), request](std::optional<LeaderboardVO> page) {
        // Stored before the next line moves the page away. An empty answer is not stored, so the
        // next call fetches again.
        if (self && page) self->_cache.insert_or_assign(request->id(), *page);
        request->Complete(std::move(page));
    };
    SocialController::instance()->GetLeaderboardForChallenge(challenge, type, keep, start, count);
    return request;
}

}
