/*
 * Keeps one copy of the progress in memory, read from the platform service and written back after
 * changes. Load takes the service and Reload fetches from it; the answer arrives in
 * HandleProgressLoaded, which tells listeners whether it worked. What is open is worked out on
 * demand from completed challenges and collectables. A run goes from StartGame, which sets the
 * current level, to EndGame, which compares the state before and after the result and then clears
 * it; CaptureGameState stores something only between the two.
 */
#include "model/GameProgressController.h"

#include "engine/data/Register.h"
#include "model/AnalyticsController.h"
#include "model/DataController.h"
#include "model/SocialController.h"

namespace Pelmo::Model {

using namespace Data;
using Game::ChallengeType;
using Kavu::Services::IProgressService;
using Kavu::Services::IRemoteProgressService;

ENGINE_REGISTER(GameProgressController, "Pelmo.Model.GameProgressController");

namespace {

constexpr int kAlwaysOpenLevels = 2;

}

void GameProgressController::Load(std::shared_ptr<IProgressService> platform) {
    _loaded = false;
    _submittingResult = false;
    _platform = std::move(platform);
    Reload();
    if (!remote()) return;
    for (auto* event : {&remote()->RemoteProgressAvailable, &remote()->RemoteProgressChanged}) {
        // Dropping the old handler first keeps a second Load with the same service from reading
        // the progress twice per event.
        event->Remove(this);
        event->Add(this, [this](IRemoteProgressService&) { Reload(); });
    }
}

void GameProgressController::Reload() {
    if (!_platform) return HandleProgressLoaded(std::nullopt);
    // The handle lets the answer be dropped when this controller is gone by the time it arrives.
    _platform->LoadProgress<GameProgressVO>(kGameProgress, [self = Engine::Handle(this)](auto progress) {
        if (self) self->HandleProgressLoaded(std::move(progress));
    });
}

// A failed read leaves an earlier progress and the loaded flag as they were, so a bad reload does
// not wipe what is in memory.
void GameProgressController::HandleProgressLoaded(std::optional<GameProgressVO> progress) {
    const bool success = progress.has_value();
    if (success) {
        _progress = std::move(progress);
        _loaded = true;
    } else {
        Engine::Log::Error("[GameProgressController] Failed to load valid progress");
    }
    EventProgressLoaded(*this, success);
}

void GameProgressController::SyncProgress() {
    if (!remote()) return;
    Save();
    remote()->Synchronize();
}

void GameProgressController::Reset() {
    _progress.emplace();
    if (_platform) {
        GameStateVO noRun;
        _platform->ReplaceProgress(kGameProgress, *_progress);
        _platform->ReplaceProgress(kGameState, noRun);
    }
    EventProgressReset(*this, true);
}

bool GameProgressController::HasRemoteSync() const {
    return remote() && remote()->IsRemoteProgressAvailable();
}

bool GameProgressController::IsUnlocked(const LevelVO& level) const {
    // Bonus levels open by the total of collectables, not by the levels before them.
    if (const auto* bonus = dynamic_cast<const BonusLevelVO*>(&level))
        return GetCollectablesCount() >= bonus->seedsToUnlock();

    const DataController& data = *DataController::instance();
    const int index = data.GetLevelIndex(&level);
    if (index < kAlwaysOpenLevels) return true;
    // One completed level among the unlockRange levels just before is enough. For index 5 and
    // range 2 these are 3 and 4; a range of 0 gives none, so the level stays closed. The clamp
    // keeps the start from going below 0: index 3 with range 10 starts at 0.
    for (int before = index - std::clamp(level.unlockRange(), 0, index); before < index; ++before) {
        if (IsComplete(data.GetLevelAt(before, false)->mainChallenge())) return true;
    }
    return false;
}

bool GameProgressController::IsUnlocked(const ChallengeVO& challenge, const LevelVO& level) const {
    // This does not test whether the level itself is open. Other types wait for a completed
    // default challenge of the level.
    if (challenge.type() == ChallengeType::Default || challenge.type() == ChallengeType::Bonus) return true;
    return std::ranges::any_of(level.challenges(), [this](const ChallengeVO& other) {
        return other.type() == ChallengeType::Default && IsComplete(other);
    });
}

bool GameProgressController::IsComplete(const ChallengeVO& challenge) const {
    return _progress && _progress->IsComplete(challenge);
}

int GameProgressController::GetBestTime(const ChallengeVO& challenge) const {
    return _progress ? std::max(_progress->GetBestTime(challenge), 0) : 0;
}

int GameProgressController::GetPlayCount(const ChallengeVO& challenge) const {
    return _progress ? _progress->GetPlaycount(challenge) : 0;
}

GameStartVO GameProgressController::GetLastPlayed() const {
    if (!_progress) return {nullptr, nullptr, false, false};
    const DataController& data = *DataController::instance();
    const LevelVO* level = data.GetLevelForID(_progress->lastPlayedLevel());
    return {level, data.GetChallengeForID(_progress->lastPlayedChallenge()), false, data.IsLastLevel(level)};
}

const LevelVO* GameProgressController::GetNextLevel() const {
    const DataController& data = *DataController::instance();
    for (int index = 0; index < data.GetLevelCount(); ++index) {
        const LevelVO* level = data.GetLevelAt(index, false);
        // A closed level is passed over and does not end the search, because a later one may be
        // open through a wider unlock range.
        if (IsUnlocked(*level) && !IsComplete(level->mainChallenge())) return level;
    }
    return nullptr;
}

int GameProgressController::GetCollectablesCount() const {
    return _progress ? _progress->GetCollectablesCount() : 0;
}

int GameProgressController::GetCollectablesCount(const LevelVO& level) const {
    return static_cast<int>(std::ranges::count_if(level.collectables(), [this](auto& id) { return IsCollected(id); }));
}

bool GameProgressController::HasAllCollectables(const LevelVO& level) const {
    // True for a level without collectables, as 0 equals 0.
    return GetCollectablesCount(level) == std::ssize(level.collectables());
}

bool GameProgressController::IsCollected(std::string_view id) const {
    return _progress && _progress->HasCollectable(id);
}

void GameProgressController::Collect(const std::string& id) {
    if (!_progress || IsCollected(id)) return;
    _progress->Collect(id);
    Save();
}

void GameProgressController::StartGame(const GameStartVO& start) {
    RequireRun(start.level, start.challenge);
    _currentLevel = start;
    _progress->SetLastPlayed(start);
    Save();
    AnalyticsController::instance()->TrackGameStart(start);
    EventStartGame(*this, start);
}

void GameProgressController::EndGame(GameResultVO& result) {
    RequireRun(result.level, result.challenge);
    const ChallengeVO& challenge = *result.challenge;
    // These three are read before SetGameResult changes the record, since the unlocks are the
    // difference between the two states.
    const bool wasComplete = IsComplete(challenge);
    const int bestTimeBefore = GetBestTime(challenge);
    std::vector<int> unlocked = FindUnlockCandidates(result.level);

    _progress->SetGameResult(result);
    const DataController& data = *DataController::instance();
    // The candidates were closed before the run; those still closed after it are dropped, which
    // leaves what the run opened.
    std::erase_if(unlocked, [&](int index) { return !IsUnlocked(*data.GetLevelAt(index, false)); });
    // A first time is not an improvement: 0 before and 42000 after fails the test, while 42000 and
    // then 40000 passes.
    result.SetUnlocks(IsComplete(challenge) && !wasComplete, GetBestTime(challenge) < bestTimeBefore,
                      std::move(unlocked));
    Save();

    AnalyticsController::instance()->TrackGameResult(result, false);
    // Set before the call, so that an answer arriving inside it is not overwritten, which would
    // leave the flag on.
    _submittingResult = true;
    SocialController::instance()->SetGameResult(result, [self = Engine::Handle(this)](bool) {
        if (self) self->_submittingResult = false;
    });
    EventEndGame(*this, result);
    // Cleared after the event, so listeners can still read the run through currentLevel.
    _currentLevel.reset();
}

void GameProgressController::CaptureGameState(EngineStatePtr state) {
    if (!_currentLevel || !_platform) return;
    GameStateVO record(_currentLevel->level->id(), _currentLevel->challenge->id(), std::move(state));
    _platform->SaveProgress(kGameState, record);
}

void GameProgressController::LoadGameState(std::function<void(std::optional<GameStateVO>)> onComplete) {
    if (!_platform || !_platform->IsProgressServiceLoaded()) return onComplete(std::nullopt);
    _platform->LoadProgress<GameStateVO>(kGameState, std::move(onComplete));
}

void GameProgressController::ClearGameState() {
    GameStateVO noRun;
    if (_platform) _platform->SaveProgress(kGameState, noRun);
}

IRemoteProgressService* GameProgressController::remote() const {
    return dynamic_cast<IRemoteProgressService*>(_platform.get());
}

void GameProgressController::RequireRun(const LevelVO* level, const ChallengeVO* challenge) const {
    if (!_progress) throw Engine::Error("[GameProgressController] The progress is not loaded");
    if (!level || !challenge) throw Engine::Error("[GameProgressController] A run needs a level and a challenge");
}

std::vector<int> GameProgressController::FindUnlockCandidates(const LevelVO* level) const {
    const DataController& data = *DataController::instance();
    const int played = data.GetLevelIndex(level);
    std::vector<int> candidates;
    for (int index = played + 1; index < data.GetLevelCount(); ++index) {
        const LevelVO& later = *data.GetLevelAt(index, false);
        if (IsUnlocked(later)) continue;
        // With level 3 played and ranges of 2, closed levels 4 and 5 are candidates at distances 1
        // and 2, and level 6 at distance 3 ends the search. Open levels are skipped before this
        // test, so their range cannot end it.
        if (index - played > later.unlockRange()) break;
        candidates.push_back(index);
    }
    return candidates;
}

void GameProgressController::Save() {
    // Before progress has loaded there is nothing to write, and the stored record stays untouched.
    if (_platform && _progress) _platform->SaveProgress(kGameProgress, *_progress);
}

}
