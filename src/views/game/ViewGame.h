#pragma once

#include <optional>

#include "framework/view/AbstractView.h"
#include "game/level/IThemeProvider.h"
#include "model/data/GameResultVO.h"
#include "model/data/GameStartVO.h"

namespace Pelmo::Game {
class GameEngine;
class GameSettings;
}

namespace Pelmo::View {

/// The location in which a level is played; shown with a `GameStartVO`. It loads the level, records each attempt,
/// restarts after a death and returns to the map after the exit. To the level it is the source of themes, with the
/// hard-mode and colour-blind variants applied.
class ViewGame final : public Kavu::View::AbstractView, public Game::Level::IThemeProvider {
public:
    /// "Level 3", "TimeTrial 3" and so on.
    static std::string GetScreenName(Game::ChallengeType type, int levelIndex);
    /// Reports the run's screen to analytics.
    static void TrackScreen(const Model::Data::GameStartVO& startVO);

    /// Not while another restart, or a result, is being carried out.
    bool CanRestart() const { return IsActive() && !_isRestarting; }
    /// Under a cover, which closes `closeOverlay` if there is one. A retry keeps the checkpoint.
    void Restart(bool isRetry, AbstractView* closeOverlay, bool fast);

    Game::Level::LevelTheme* GetThemeAtY(float y) const override;
    Game::Level::LevelTheme* GetThemeAt(int index) const override;
    int GetThemeCount() const override;
    std::vector<float> GetAllThemePositions() const override;
    Game::GameSettings* GetSettings() const;

private:
    void OnShowStart(const Kavu::View::ViewData& data) override;
    void OnHideStart() override;
    void OnUpdate() override;

    const Model::Data::GameStartVO& start() const { return _startVO.value(); }
    Game::Level::LevelData& levelData() const;
    Game::Level::LevelTheme* GetChallengeThemeAtY(float y) const;

    Engine::Routine RoutineLoadScene();
    void Subscribe();
    void SetUpSoundAndDisplay();
    /// True when the run starts paused at a checkpoint.
    bool SetUpEngineAndOverlays();
    void ReturnToMapUnloaded();
    Engine::Routine RoutineUnloadScene();

    Model::Data::GameResultVO MakeResult(bool complete) const;
    void HandleEventComplete();
    void HandleResult(bool complete);
    Engine::Routine RoutineExit(Model::Data::GameResultVO result);
    void GlideToStart(float fromY);
    Engine::Routine RoutineCoverDeath();
    Engine::Routine RoutineRestart(bool isRetry, Engine::Handle<AbstractView> closeOverlay, bool fast);
    void InternalRestart(bool isRetry, bool clearSpawned, bool fast);
    void ClearLevelGUI() const;
    void StoreResumeRecord() const;

    Engine::Handle<Game::GameEngine> _gameEngine;
    std::optional<Model::Data::GameStartVO> _startVO;
    bool _hasSentResult = false;    ///< For this attempt.
    bool _isTransitioning = false;  ///< The camera is gliding back to the start, which a tap may skip.
    bool _isRestarting = false;
    bool _cameraSkipped = false;
    double _transitionStartTime = 0.0;  ///< Real time.

    BOOST_DESCRIBE_CLASS(ViewGame, (Kavu::View::AbstractView), (), (), ())
};

}
