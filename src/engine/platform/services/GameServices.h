#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/OnceLog.h"

namespace Engine {

class AnswerQueue;

struct AchievementStatus {
    std::string id;
    double percent = 0.0;
};

struct RankedScore {
    int rank = 0;  ///< 1 is the best; equal scores share a rank.
    int64_t value = 0;
    std::string userId;
    std::string userName;
};

struct ScorePage {
    std::vector<RankedScore> scores;
    std::optional<RankedScore> localUserScore;  ///< Also when it is not among `scores`.
};

enum class UserScope { Global, FriendsOnly };

/// Sign-in, achievements and leaderboards, kept as files in the services folder; unavailable without one.
///
/// The folder is one account: its achievements are shared, and only ever rise. A leaderboard holds each player's
/// lowest score, since scores are times in milliseconds, and all who share the folder are friends. Answers arrive on
/// the main thread in a later frame. A failure is logged once and answered with false or none.
class GameServices {
public:
    using Completion = std::function<void(bool success)>;
    using ShowScreen = std::function<void(const std::string& title, const std::string& text)>;

    GameServices(std::filesystem::path folder, std::string playerName, AnswerQueue& answers, ShowScreen showScreen);

    /// Also whether `ShowAchievements` and `ShowLeaderboard` have anything to show: without a folder they could only
    /// say that the services are unavailable.
    bool IsAvailable() const { return !_folder.empty(); }
    bool IsSignedIn() const { return _signedIn; }
    void SignIn(Completion onComplete);

    /// What the screens call an achievement or a leaderboard, in place of its id.
    void SetTitle(const std::string& id, std::string title);

    void ReportAchievement(const std::string& id, double percent, Completion onComplete);
    void LoadAchievements(std::function<void(std::optional<std::vector<AchievementStatus>>)> onComplete);
    void ShowAchievements();

    void ReportScore(const std::string& leaderboardId, int64_t score, Completion onComplete);
    void LoadTopScores(const std::string& leaderboardId, UserScope scope, int maxCount,
                       std::function<void(std::optional<ScorePage>)> onComplete);
    void ShowLeaderboard(const std::string& leaderboardId);

private:
    /// Runs `work` with the folder locked, and answers whether it went well.
    bool Access(const std::function<void()>& work);
    void Submit(std::function<void()> work, Completion onComplete);
    const std::string& TitleOf(const std::string& id) const;

    std::filesystem::path _folder;
    std::string _playerName;
    AnswerQueue& _answers;
    ShowScreen _showScreen;
    std::map<std::string, std::string> _titles;
    bool _signedIn = false;
    OnceLog _log;
};

}
