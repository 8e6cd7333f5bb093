/*
 * Keeps achievement and score tables as JSON files in a shared folder and turns them into lists,
 * rankings and screen text. Calls that touch the folder only queue work in `_answers`; when it
 * runs, `Access` checks the sign-in, locks the folder and turns exceptions into a failed answer.
 * Reads and reports therefore fail until the step queued by `SignIn` has succeeded. Writers read,
 * compare and replace a table under one lock, so that installs taking turns do not undo each
 * other's progress. Queued work captures `this`, so the object has to outlive it.
 */
#include "engine/platform/services/GameServices.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/SafeFile.h"
#include "engine/platform/services/AnswerQueue.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;
using Table = std::map<std::string, double>;

constexpr const char* kAchievementsFile = "achievements.json";
constexpr double kCompletePercent = 100.0;
constexpr double kLargestNumber = 9e15;  ///< Whole numbers up to here are exact in a double.
constexpr int kScreenRows = 20;
constexpr const char* kUnavailableText = "Game services are not available.";

fs::path LeaderboardFile(const fs::path& folder, const std::string& id) {
    return folder / fmt::format("leaderboard-{}.json", ToFileName(id));
}

/// A file that is not a table of numbers is set aside and counts as empty.
Table ReadTable(const fs::path& path) {
    const std::optional<std::string> text = ReadFileIfPresent(path);
    if (!text) return {};
    // Parsing without exceptions: malformed text gives a discarded value, which is no object and
    // so takes the same path as a wrong type.
    const auto json = nlohmann::json::parse(*text, nullptr, false);
    const auto fits = [](const nlohmann::json& value) {
        return value.is_number() && std::abs(value.get<double>()) <= kLargestNumber;
    };
    // One misfit value rejects the whole table, while an empty object passes.
    if (json.is_object() && std::all_of(json.begin(), json.end(), fits)) return json.get<Table>();
    Log::Error("[GameServices] {} is unreadable, kept as {}", path.string(), SetFileAside(path).string());
    return {};
}

void WriteTable(const fs::path& path, const Table& table) {
    // Invalid UTF-8 in a key is written as the replacement character; the default handler would
    // throw and fail the report.
    ReplaceFile(path, nlohmann::json(table).dump(1, ' ', false, nlohmann::json::error_handler_t::replace));
}

// The lowest value comes first. Ties share a rank and the next score skips ahead: 900, 900, 950
// get ranks 1, 1, 3. The stable sort leaves ties in the map's order, by name.
ScorePage Rank(const Table& table, const std::string& playerName, int maxCount) {
    ScorePage page;
    std::vector<RankedScore>& scores = page.scores;
    for (const auto& [name, value] : table) scores.push_back({0, static_cast<int64_t>(value), name, name});
    std::stable_sort(scores.begin(), scores.end(), [](const auto& a, const auto& b) { return a.value < b.value; });
    for (size_t i = 0; i < scores.size(); ++i) {
        const bool tied = i > 0 && scores[i].value == scores[i - 1].value;
        scores[i].rank = tied ? scores[i - 1].rank : static_cast<int>(i) + 1;
        if (scores[i].userId == playerName) page.localUserScore = scores[i];
    }
    // Cut only after ranking, so that the loop above finds the player's own score beyond
    // `maxCount` too. A negative count gives an empty page; cast directly to `size_t`, it would
    // keep every score.
    scores.resize(std::min(scores.size(), static_cast<size_t>(std::max(maxCount, 0))));
    return page;
}

}

GameServices::GameServices(fs::path folder, std::string playerName, AnswerQueue& answers, ShowScreen showScreen)
    : _folder(std::move(folder)),
      _playerName(std::move(playerName)),
      _answers(answers),
      _showScreen(std::move(showScreen)) {}

void GameServices::SignIn(Completion onComplete) {
    _answers.Post([this, onComplete = std::move(onComplete)] {
        if (IsAvailable()) {
            std::error_code error;
            fs::create_directories(_folder, error);
            if (error)
                _log.Error(fmt::format("[GameServices] cannot create {}: {}", _folder.string(), error.message()));
            // A repeated sign-in that fails also ends the earlier one.
            _signedIn = !error;
        }
        if (onComplete) onComplete(_signedIn);
    });
}

void GameServices::SetTitle(const std::string& id, std::string title) {
    _titles[id] = std::move(title);
}

void GameServices::ReportAchievement(const std::string& id, double percent, Completion onComplete) {
    // NaN fails the comparison and becomes 0; 150 becomes 100.
    const double reached = percent > 0.0 ? std::min(percent, kCompletePercent) : 0.0;
    const auto raise = [this, id, reached] {
        Table table = ReadTable(_folder / kAchievementsFile);
        // A repeated 100 stops here, so it neither rewrites the file nor logs the unlock again.
        // The report still counts as successful.
        if (table.contains(id) && table[id] >= reached) return;
        table[id] = reached;
        WriteTable(_folder / kAchievementsFile, table);
        if (reached >= kCompletePercent) Log::Info("[GameServices] Achievement unlocked: {}", TitleOf(id));
    };
    Submit(raise, std::move(onComplete));
}

void GameServices::LoadAchievements(std::function<void(std::optional<std::vector<AchievementStatus>>)> onComplete) {
    _answers.Post([this, onComplete = std::move(onComplete)] {
        std::vector<AchievementStatus> list;
        const bool success = Access([&] {
            for (const auto& [id, percent] : ReadTable(_folder / kAchievementsFile))
                list.push_back({id, std::clamp(percent, 0.0, kCompletePercent)});
        });
        // Runs after `Access` has released the lock, so the callback may take its time. It is
        // called unchecked and must not be empty.
        onComplete(success ? std::optional(std::move(list)) : std::nullopt);
    });
}

void GameServices::ShowAchievements() {
    LoadAchievements([this](const std::optional<std::vector<AchievementStatus>>& list) {
        if (!list) return _showScreen("Achievements", kUnavailableText);
        std::string text;
        // Percentages are rounded down: 99.6 shows as 99%, not as a finished 100%.
        for (const AchievementStatus& status : *list)
            text += fmt::format("{}: {:.0f}%\n", TitleOf(status.id), std::floor(status.percent));
        _showScreen("Achievements", text.empty() ? "No achievements yet." : text);
    });
}

void GameServices::ReportScore(const std::string& leaderboardId, int64_t score, Completion onComplete) {
    const auto keepBest = [this, path = LeaderboardFile(_folder, leaderboardId), value = static_cast<double>(score)] {
        // Thrown inside the queued work, so that `Access` answers it with false. If stored, such a
        // value would make the next `ReadTable` set the whole leaderboard aside.
        if (std::abs(value) > kLargestNumber) throw std::out_of_range("the score is out of range");
        Table table = ReadTable(path);
        // Lower is better: with 61500 stored, 62000 changes nothing and 60900 replaces it.
        if (table.contains(_playerName) && table[_playerName] <= value) return;
        table[_playerName] = value;
        WriteTable(path, table);
    };
    Submit(keepBest, std::move(onComplete));
}

void GameServices::LoadTopScores(const std::string& leaderboardId, UserScope /*scope*/, int maxCount,
                                 std::function<void(std::optional<ScorePage>)> onComplete) {
    _answers.Post([this, leaderboardId, maxCount, onComplete = std::move(onComplete)] {
        std::optional<ScorePage> page;
        // When the access fails, `page` is never assigned and the answer is none.
        Access([&] { page = Rank(ReadTable(LeaderboardFile(_folder, leaderboardId)), _playerName, maxCount); });
        onComplete(std::move(page));
    });
}

void GameServices::ShowLeaderboard(const std::string& leaderboardId) {
    LoadTopScores(leaderboardId, UserScope::Global, kScreenRows, [this](const std::optional<ScorePage>& page) {
        if (!page) return _showScreen("Leaderboard", kUnavailableText);
        constexpr double kMillisecondsPerSecond = 1000.0;
        std::string text;
        for (const RankedScore& score : page->scores) {
            // Scores are stored in milliseconds: 61234 shows as "61.23 s".
            text += fmt::format("{}. {}: {:.2f} s\n", score.rank, score.userName,
                                static_cast<double>(score.value) / kMillisecondsPerSecond);
        }
        _showScreen("Leaderboard", text.empty() ? "No scores yet." : text);
    });
}

bool GameServices::Access(const std::function<void()>& work) {
    // Tested when the work runs, not when it was requested; this refusal is not logged.
    if (!_signedIn) return false;
    try {
        const FolderLock lock(_folder);
        work();
        return true;
    } catch (const std::exception& error) {
        _log.Error(fmt::format("[GameServices] {}", error.what()));
        return false;
    }
}

void GameServices::Submit(std::function<void()> work, Completion onComplete) {
    _answers.Post([this, work = std::move(work), onComplete = std::move(onComplete)] {
        const bool success = Access(work);
        if (onComplete) onComplete(success);
    });
}

// Without a title the result refers to `id` itself, so it must not outlive the argument.
const std::string& GameServices::TitleOf(const std::string& id) const {
    const auto found = _titles.find(id);
    return found == _titles.end() ? id : found->second;
}

}
