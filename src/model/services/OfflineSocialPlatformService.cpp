/*
 * Stands in for a social platform by answering each call at once, before it returns. Reports
 * succeed without being stored, achievements are answered as not loaded, and scores come from a
 * randomly picked sample page.
 */
#include "model/services/OfflineSocialPlatformService.h"

#include "engine/core/Random.h"

namespace Pelmo::Model::Services {
namespace {

constexpr float kPageChance = 0.25f;
constexpr const char* kPlayerName = "Me";

struct SampleRow {
    int rank;
    int64_t score;
    std::string userName;
};

// Each test draws a new number, so the chances shrink along the way: 25% for the first page, about
// 19% for the second, 14% for the third, and the remaining 42% for the last. The second page has
// no player row, and the first puts the player far below the others.
std::vector<SampleRow> PickSamplePage() {
    const auto picked = [] { return Engine::Random::Range(0.0f, 1.0f) <= kPageChance; };
    if (picked()) {
        return {{1, 22000, "Remy Fisk"},
                {2, 32000, "Otto Vane"},
                {3, 52000, "Remy Tobin"},
                {4, 60000, "Ivo P"},
                {100, 232000, kPlayerName}};
    }
    if (picked()) return {{1, 16000, "Remy Fisk"}, {2, 77000, "Otto Vane"}};
    if (picked()) return {{1, 15000, kPlayerName}};
    return {{1, 22000, "Remy Fisk"}, {2, 32000, kPlayerName}, {3, 52000, "Otto Vane"}};
}

}

void OfflineSocialPlatformService::ReportAchievement(const std::string& /*achievementID*/, float /*progress*/,
                                                     std::function<void(bool)> onComplete) {
    if (onComplete) onComplete(true);
}

void OfflineSocialPlatformService::LoadAchievements(AchievementsAnswer onComplete) {
    onComplete(std::nullopt);
}

void OfflineSocialPlatformService::ReportScore(const std::string& /*leaderboardID*/, int64_t /*score*/,
                                               std::function<void(bool)> onComplete) {
    if (onComplete) onComplete(true);
}

void OfflineSocialPlatformService::LoadScores(const std::string& /*leaderboardID*/,
                                              Kavu::Services::LeaderboardAnswer onComplete, int /*start*/,
                                              int /*count*/, bool friendsOnly) {
    Kavu::Services::LeaderboardVO page(Kavu::Services::ToLeaderboardType(friendsOnly));
    // `start` and `count` are ignored, so a page may have more rows than were asked for. Every row
    // counts as a friend, and the player's is found by name.
    for (const SampleRow& row : PickSamplePage())
        page.AddScore(row.rank, row.score, row.userName, true, row.userName == kPlayerName);
    onComplete(std::move(page));
}

}
