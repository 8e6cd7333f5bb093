/*
 * Loads a level's scene, wires the engine to this view and takes both down again. OnShowStart
 * stores the run, which the theme getters and the routines read through start(), and
 * RoutineLoadScene then loads, subscribes, sets up and reports completion in that order. A failed
 * load takes the branch back to the map instead. On leaving, OnHideStart stops the routines and
 * settles the attempt, after which RoutineUnloadScene detaches the listeners before the level is
 * unloaded.
 */
#include "views/game/ViewGame.h"

#include "audio/LevelSound.h"
#include "audio/MusicController.h"
#include "engine/data/Register.h"
#include "game/GameEngine.h"
#include "game/GameEngineState.h"
#include "game/level/LevelData.h"
#include "game/level/LevelTheme.h"
#include "model/AnalyticsController.h"
#include "model/DataController.h"
#include "model/GameProgressController.h"
#include "model/LevelLoadController.h"
#include "model/OptionsController.h"
#include "model/ProgressAchievementController.h"
#include "render/GameDisplay.h"
#include "views/game/OverlayGameLevelGUI.h"
#include "views/game/OverlayPaused.h"
#include "views/map/ViewLevelSelect.h"
#include "views/menu/OverlayMenuBackground.h"
#include "views/menu/OverlayMenuButton.h"
#include "views/transitions/OverlayMetaballTransition.h"

// Entering and leaving the level. What happens between the attempts is in ViewGameAttempts.cpp.

namespace Pelmo::View {

using Game::ChallengeType;
using Game::Level::LevelTheme;
using Model::AnalyticsController;
using Model::GameProgressController;

ENGINE_REGISTER(ViewGame, "Pelmo.View.ViewGame");

std::string ViewGame::GetScreenName(ChallengeType type, int levelIndex) {
    // The names are indexed by the value of ChallengeType, so their order must follow that enum;
    // at() throws for a value beyond the four.
    constexpr std::array kScreens = {"Level", "TimeTrial", "HardMode", "Bonus"};
    return fmt::format("{} {}", kScreens.at(static_cast<std::size_t>(type)), levelIndex);
}

void ViewGame::TrackScreen(const Model::Data::GameStartVO& startVO) {
    const int index = Model::DataController::instance()->GetLevelIndex(startVO.level);
    AnalyticsController::instance()->TrackScreen(GetScreenName(startVO.challenge->type(), index), "Level");
}

Game::Level::LevelData& ViewGame::levelData() const {
    return *Engine::Handle(start().level->levelData());
}

LevelTheme* ViewGame::GetChallengeThemeAtY(float y) const {
    // This variant leaves the colour-blind option out. GetSettings builds on it, so the game
    // settings do not depend on that option.
    return Engine::Handle(levelData().GetThemeAtY(y))->VariantFor(start().challenge->type(), false);
}

LevelTheme* ViewGame::GetThemeAtY(float y) const {
    const bool colourBlind = Model::OptionsController::instance()->IsColourBlindMode();
    return Engine::Handle(levelData().GetThemeAtY(y))->VariantFor(start().challenge->type(), colourBlind);
}

LevelTheme* ViewGame::GetThemeAt(int index) const {
    // Lookup by index gives the level's own theme, without the challenge or colour-blind variant
    // that GetThemeAtY applies.
    return levelData().GetThemeAt(index);
}

int ViewGame::GetThemeCount() const {
    return levelData().GetThemeCount();
}

std::vector<float> ViewGame::GetAllThemePositions() const {
    return levelData().GetAllThemePositions();
}

Game::GameSettings* ViewGame::GetSettings() const {
    return Engine::Handle(GetChallengeThemeAtY(0.0f))->gameSettings();
}

void ViewGame::OnShowStart(const Kavu::View::ViewData& data) {
    _startVO = std::any_cast<Model::Data::GameStartVO>(data);
    TrackScreen(start());
    StartRoutine(RoutineLoadScene());
}

Engine::Routine ViewGame::RoutineLoadScene() {
    const auto load =
        Model::LevelLoadController::instance()->LoadLevel(*start().level, start().level->levelData(), "SceneGame");
    co_await load->Done();
    if (load->Success()) _gameEngine = Engine::Scenes::instance().FindComponent<Game::GameEngine>();
    // This covers both a failed load and a loaded scene in which no engine was found, since
    // _gameEngine is null in either case. Nothing has been subscribed yet, so there is nothing to
    // undo.
    if (!_gameEngine) co_return ReturnToMapUnloaded();
    Subscribe();
    co_await Engine::NextFrame();

    SetUpSoundAndDisplay();
    const bool paused = SetUpEngineAndOverlays();
    co_await Engine::NextFrame();

    const auto music = Audio::MusicController::instance();
    paused ? music->TransitionToPaused(1.0f) : music->TransitionToGame(1.0f);
    GameProgressController::instance()->StartGame(start());
    // A run that brings no saved state passes null here, while a resumed one leaves the captured
    // state alone.
    if (!start().engineState) GameProgressController::instance()->CaptureGameState(nullptr);
    OnShowComplete();
}

void ViewGame::Subscribe() {
    _gameEngine->EventComplete.Add(this, [this](auto&) { HandleEventComplete(); });
    // A death arrives as an incomplete result, whereas completion goes through a handler of its
    // own that plays the closing sounds first.
    _gameEngine->EventDied.Add(this, [this](auto&) { HandleResult(false); });
    _gameEngine->EventCheckpoint.Add(this, [this](auto&&...) { StoreResumeRecord(); });
    _gameEngine->EventCollectable.Add(
        this, [this](auto&, const std::string& id) { AnalyticsController::instance()->TrackCollectable(start(), id); });
}

void ViewGame::SetUpSoundAndDisplay() {
    const Engine::Handle<const LevelTheme> theme = GetThemeAtY(0.0f);
    // The sound set-up takes the level's plain theme as well as the variant; the display gets the
    // variant, and this view as its source of further themes.
    Audio::SetUpLevelSound(*levelData().GetThemeAtY(0.0f), *theme);
    Engine::Handle(Engine::Scenes::instance().FindComponent<Game::GameDisplay>())->Setup(theme, *this);
}

bool ViewGame::SetUpEngineAndOverlays() {
    const auto& run = start();
    if (!run.isIntroLevel) controller()->OpenOverlay<OverlayMenuBackground>(run);

    const bool isFirstLevel = run.level == Model::DataController::instance()->GetLevelAt(0, false);
    _gameEngine->Setup(run.level->id(), levelData(), *this, GetSettings(), run.challenge->type(), isFirstLevel);

    // A saved state counts as a resume if it names a checkpoint. One without a checkpoint starts
    // the level from the beginning, unpaused.
    const bool resumed = run.engineState && !run.engineState->checkpointID().empty();
    if (resumed) {
        // Setup has to come first, so that the saved state is laid over an engine that already has
        // its level. The pause panel then opens in place of the level's overlay, which its resume
        // button brings up later.
        _gameEngine->RestoreState(*run.engineState);
        controller()->OpenOverlay<OverlayPaused>(run);
    } else if (!run.isIntroLevel) {
        controller()->OpenOverlay<OverlayGameLevelGUI>(run);
    }
    if (!run.isIntroLevel) controller()->OpenOverlay<OverlayMenuButton>(run);
    return resumed;
}

void ViewGame::ReturnToMapUnloaded() {
    using namespace Model::Data;
    Engine::Log::Error("[ViewGame] Failed to load {}; returning to the map", start().level->name());
    // The cover that brought us here waits for this, and the next one starts beneath it.
    OnShowComplete();
    Audio::MusicController::instance()->TransitionToLevelSelect(1.0f);
    OpenOverlay<OverlayMetaballTransition>(
        TransitionVO::To<ViewLevelSelect>({}, Engine::Color(0, 0, 0, 1), true, TransitionMode::Out));
}

void ViewGame::OnHideStart() {
    // A load, restart or exit still in progress must not carry on once the view is leaving. The
    // unload routine is started after this, or it would be stopped too.
    StopAllRoutines();
    _isTransitioning = false;
    // An attempt that already ended has been recorded by HandleResult, so quitting is reported for
    // an unfinished one alone. With no engine there is no result to build.
    if (_gameEngine && !_hasSentResult) {
        AnalyticsController::instance()->TrackGameQuit(MakeResult(false));
        Model::ProgressAchievementController::instance()->UpdateAchievements();
    }
    GameProgressController::instance()->ClearGameState();
    controller()->CloseOverlay<OverlayGameLevelGUI>();
    StartRoutine(RoutineUnloadScene());
}

Engine::Routine ViewGame::RoutineUnloadScene() {
    // The member is cleared before the wait below, so code that tests _gameEngine sees null while
    // the level unloads. After a failed load it is null already and the removals are skipped.
    if (const auto engine = std::exchange(_gameEngine, nullptr)) {
        engine->EventComplete.Remove(this);
        engine->EventDied.Remove(this);
        engine->EventCheckpoint.Remove(this);
        engine->EventCollectable.Remove(this);
    }
    // The background and the menu button stay until the unload is done, and hiding is reported
    // last.
    co_await Model::LevelLoadController::instance()->UnloadLevel();
    controller()->CloseOverlay<OverlayMenuBackground>();
    controller()->CloseOverlay<OverlayMenuButton>();
    OnHideComplete();
}

}
