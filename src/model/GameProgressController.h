#pragma once

#include <memory>
#include <optional>

#include "framework/Singleton.h"
#include "model/data/GameProgressVO.h"
#include "model/data/GameResultVO.h"
#include "model/data/GameStartVO.h"
#include "model/data/GameStateVO.h"

namespace Pelmo::Model {

/// The one owner of the saved progress and the resume record. It notes the start and the end of every run, decides what
/// is open, and saves each change at once. Before the progress has loaded, every query answers false or 0.
class GameProgressController final : public Kavu::Singleton<GameProgressController> {
public:
    static constexpr const char* kGameProgress = "keyPelmoGameProgress";
    static constexpr const char* kGameState = "keyPelmoGameState";

    /// With a service that has a cloud copy, the progress is read again whenever that copy changes.
    void Load(std::shared_ptr<Kavu::Services::IProgressService> platform);
    void Reload();
    /// Merges the cloud copy in, saves the union to both places, and asks for a synchronisation.
    void SyncProgress();
    /// Forgets all progress, in the cloud copy too.
    void Reset();

    bool IsLoaded() const { return _loaded; }
    /// A finished run's score is on its way to the leaderboard.
    bool IsSubmittingResult() const { return _submittingResult; }
    bool HasRemoteSync() const;
    /// Null before loading. Not to be kept: a reload replaces it.
    const Data::GameProgressVO* progress() const { return _progress ? &*_progress : nullptr; }
    /// The run in progress, or null.
    const Data::GameStartVO* currentLevel() const { return _currentLevel ? &*_currentLevel : nullptr; }

    bool IsUnlocked(const Data::LevelVO& level) const;
    bool IsUnlocked(const Data::ChallengeVO& challenge, const Data::LevelVO& level) const;
    bool IsComplete(const Data::ChallengeVO& challenge) const;
    /// Milliseconds; 0 when there is none.
    int GetBestTime(const Data::ChallengeVO& challenge) const;
    int GetPlayCount(const Data::ChallengeVO& challenge) const;
    /// Its level and challenge are null when nothing was played, or the catalogue no longer has them.
    Data::GameStartVO GetLastPlayed() const;
    /// The first open main level that is not complete, or null.
    const Data::LevelVO* GetNextLevel() const;

    int GetCollectablesCount() const;
    int GetCollectablesCount(const Data::LevelVO& level) const;
    bool HasAllCollectables(const Data::LevelVO& level) const;
    bool IsCollected(std::string_view id) const;
    void Collect(const std::string& id);

    /// These two throw before the progress has loaded, or without a level and a challenge.
    void StartGame(const Data::GameStartVO& start);
    /// Fills in what the run changed.
    void EndGame(Data::GameResultVO& result);

    /// Stores the current run, if there is one, to be resumed from `state` or else from its start.
    void CaptureGameState(Data::EngineStatePtr state);
    void LoadGameState(std::function<void(std::optional<Data::GameStateVO>)> onComplete);
    void ClearGameState();

    Engine::Event<GameProgressController&, const Data::GameStartVO&> EventStartGame;
    Engine::Event<GameProgressController&, const Data::GameResultVO&> EventEndGame;
    Engine::Event<GameProgressController&, bool> EventProgressReset;
    Engine::Event<GameProgressController&, bool> EventProgressLoaded;

private:
    void HandleProgressLoaded(std::optional<Data::GameProgressVO> progress);
    Kavu::Services::IRemoteProgressService* remote() const;
    void RequireRun(const Data::LevelVO* level, const Data::ChallengeVO* challenge) const;
    /// The closed main levels that completing `level` may open.
    std::vector<int> FindUnlockCandidates(const Data::LevelVO* level) const;
    void Save();

    std::shared_ptr<Kavu::Services::IProgressService> _platform;
    std::optional<Data::GameProgressVO> _progress;
    std::optional<Data::GameStartVO> _currentLevel;
    bool _loaded = false;
    bool _submittingResult = false;

    BOOST_DESCRIBE_CLASS(GameProgressController, (Singleton<GameProgressController>), (), (), ())
};

}
