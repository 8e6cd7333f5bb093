/*
 * Carries an attempt from its end to the next start. HandleResult records the outcome and picks
 * one of three ways on: the exit to the map, a camera glide back to the start, or a cover over the
 * death. The latter two, and a restart asked for through Restart, meet in InternalRestart, which
 * resets the engine and opens the new attempt. _isRestarting is raised when any of these begins
 * and lowered in InternalRestart, so two endings cannot overlap; after a completed level it stays
 * raised.
 */
#include "audio/MusicController.h"
#include "audio/SFXController.h"
#include "elements/scenery/LogoElement.h"
#include "elements/zones/ExitElement.h"
#include "engine/core/Input.h"
#include "engine/physics/RigidBody.h"
#include "game/GameEngine.h"
#include "game/GameEngineState.h"
#include "game/TimeController.h"
#include "game/camera/CameraController.h"
#include "game/level/LevelData.h"
#include "game/player/Player.h"
#include "model/AnalyticsController.h"
#include "model/GameProgressController.h"
#include "render/particles/DeathParticleSpawner.h"
#include "views/game/OverlayGameLevelGUI.h"
#include "views/game/ViewGame.h"
#include "views/map/ViewLevelSelect.h"
#include "views/menu/MenuController.h"
#include "views/transitions/OverlayCaptureTransition.h"
#include "views/transitions/OverlayMetaballTransition.h"

// How an attempt at a level ends, and how the next one starts.

namespace Pelmo::View {
namespace {

using Model::GameProgressController;
using Model::Data::GameResultVO;
using Model::Data::TransitionMode;
using Model::Data::TransitionVO;

constexpr float kCoverTime = OverlayMetaballTransition::kTransitionTime;

/// So that the release which made the last jump does not skip the exit.
constexpr float kExitSkipDelay = 0.1f;
constexpr float kExitCameraEaseTime = 1.0f;
/// Above the level's top, where the challenges that are not the default one end.
constexpr float kShortExitCameraRise = 0.5f;
constexpr float kShortExitPlayerRise = 7.0f;
constexpr float kLogoBelowCamera = 2.0f;

constexpr float kGlideDelay = 0.6f;
// World units per second: a fall back from a height of 24 takes 24 / 12 = 2 s.
constexpr float kGlideSpeed = 12.0f;
constexpr float kMinGlideTime = 0.7f;
// Until this much real time has passed a release is ignored, so the tap that was in progress at
// the death does not skip the glide.
constexpr double kGlideSkipDelay = 0.2;

constexpr float kDeathCoverDelay = 0.8f;
constexpr float kRevealDelay = 0.55f;
constexpr float kFastCoverSpeed = 2.0f;

}

GameResultVO ViewGame::MakeResult(bool complete) const {
    // Engine time is in seconds; 12.3456 s is recorded as 12346 ms.
    const int milliseconds = Engine::RoundToInt(_gameEngine->time() * 1000.0f);
    return {start().level, start().challenge, complete, milliseconds, _gameEngine->player()->rigidBody()->position()};
}

void ViewGame::HandleEventComplete() {
    if (!IsActive()) return;
    if (start().isIntroLevel) Audio::SFXController::instance()->Play("LevelEndIntro");
    Audio::SFXController::instance()->Play(start().isLastLevel ? "LevelEndOutro" : "LevelEnd");
    HandleResult(true);
}

void ViewGame::HandleResult(bool complete) {
    // A death and a completion that come close together yield one result, because the first raises
    // _isRestarting.
    if (!IsActive() || _isRestarting) return;
    // The result is taken before anything resets the engine, as it holds the time and the player's
    // position at the end of the attempt.
    GameResultVO result = MakeResult(complete);
    GameProgressController::instance()->EndGame(result);
    _hasSentResult = _isRestarting = true;

    if (complete) {
        StartRoutine(RoutineExit(result));
    } else if (result.playerPosition.y < levelData().autoRestartY() && !_gameEngine->HasCheckpoint()) {
        GlideToStart(result.playerPosition.y);
    } else {
        StartRoutine(RoutineCoverDeath());
    }
}

Engine::Routine ViewGame::RoutineExit(GameResultVO result) {
    const bool isIntro = start().isIntroLevel;
    // The intro and the last level play their ending in full; elsewhere a release cuts the waits
    // short.
    const bool canSkip = !isIntro && !start().isLastLevel;
    const auto skipped = [canSkip] { return canSkip && Engine::Input::instance().WasReleased(); };
    const Engine::Handle player = _gameEngine->player();
    co_await Engine::Seconds(kExitSkipDelay);
    co_await Engine::Until([&] { return player->HasMetamorphed() || skipped(); });

    const auto& level = levelData();
    const bool isShort = start().challenge->type() != Game::ChallengeType::Default;
    // Challenges other than the default one end a little above the level's top: with a topY of 100
    // the camera stops at 100.5 and the player is followed up to 107. The default challenge uses
    // the level's own exit heights.
    const float cameraY = isShort ? level.topY() + kShortExitCameraRise : level.cameraExitYLock();
    const float playerY = isShort ? level.topY() + kShortExitPlayerRise : level.playerExitYLock();
    const auto& scenes = Engine::Scenes::instance();
    // A level without an exit element, or with no camera time set on it, keeps the camera as it
    // is.
    if (const auto* exit = scenes.FindComponent<Game::Elements::ExitElement>();
        exit && exit->tweenCameraTime() > 0.0f) {
        _gameEngine->cameraController()->MoveToYSequence(exit->tweenCameraTime(), kExitCameraEaseTime, cameraY);
    }

    bool logoPending = isIntro;
    while (player->position().y < playerY && !skipped()) {
        // The logo appears once, when the player comes within 2 units below the camera's final
        // height: for a cameraY of 50, on passing 48.
        if (logoPending && player->position().y > cameraY - kLogoBelowCamera) {
            logoPending = false;
            if (auto* logo = scenes.FindComponent<Game::Elements::LogoElement>()) logo->Reveal();
        }
        co_await Engine::NextFrame();
    }

    Audio::MusicController::instance()->TransitionToLevelSelect(1.0f);
    CloseOverlay<OverlayGameLevelGUI>();
    const auto transition = TransitionVO::To<ViewLevelSelect>(result, true, TransitionMode::GameResult);
    isIntro ? OpenOverlay<OverlayCaptureTransition>(transition) : OpenOverlay<OverlayMetaballTransition>(transition);
}

void ViewGame::GlideToStart(float fromY) {
    _isTransitioning = true;
    _transitionStartTime = Engine::Time::realTime();
    _cameraSkipped = false;
    ClearLevelGUI();
    // From a height of 6 the speed alone would give 0.5 s, so the minimum of 0.7 s applies.
    const float time = std::max(kMinGlideTime, fromY / kGlideSpeed);
    // The callback holds a handle instead of a bare this, and tests it, since the view may be gone
    // or inactive by the time the camera arrives.
    _gameEngine->cameraController()->MoveToStart(time, kGlideDelay, [self = Engine::Handle(this)] {
        if (self && self->IsActive()) self->InternalRestart(true, std::exchange(self->_cameraSkipped, false), false);
    });
}

void ViewGame::OnUpdate() {
    if (!_isTransitioning || Engine::Time::realTime() - _transitionStartTime <= kGlideSkipDelay) return;
    if (!Engine::Input::instance().WasReleased()) return;
    // The callback from GlideToStart reads this flag and passes it on as clearSpawned, so it is
    // set before the move is cancelled.
    _cameraSkipped = true;
    _isTransitioning = false;
    _gameEngine->cameraController()->CancelMoveTo();
}

Engine::Routine ViewGame::RoutineCoverDeath() {
    co_await Engine::Seconds(kDeathCoverDelay);
    OpenOverlay<OverlayMetaballTransition>();
    // The reset waits until the cover has closed, so that the jump back is not seen.
    co_await Engine::Seconds(kCoverTime);
    ClearLevelGUI();
    Game::DeathParticleSpawner::instance()->Cleanup();
    InternalRestart(true, true, false);
}

void ViewGame::Restart(bool isRetry, AbstractView* closeOverlay, bool fast) {
    if (!CanRestart()) return;
    // Raised here and not in the routine's later steps, so that a second press during the cover is
    // refused by CanRestart.
    _isRestarting = true;
    StartRoutine(RoutineRestart(isRetry, closeOverlay, fast));
}

Engine::Routine ViewGame::RoutineRestart(bool isRetry, Engine::Handle<AbstractView> closeOverlay, bool fast) {
    // A restart from the pause panel finds time stopped; it is released over the length of the
    // cover.
    if (const auto time = Model::TimeController::instance(); time->IsPaused()) time->TogglePause(false, kCoverTime);
    TrackScreen(start());
    const float speed = fast ? kFastCoverSpeed : 1.0f;
    OpenOverlay<OverlayMetaballTransition>(TransitionVO{.speed = speed});
    // The wait shrinks with the cover's speed: a fast restart runs it at 2 and waits half of
    // kCoverTime. Real time keeps it independent of the pause that is being lifted.
    co_await Engine::RealSeconds(kCoverTime / speed);

    Game::DeathParticleSpawner::instance()->Cleanup();
    InternalRestart(isRetry, true, fast);
    OpenOverlay<OverlayGameLevelGUI>(start());
    Model::MenuController::instance()->ResetToHidden();
    // The handle may be empty, either because no overlay was passed or because it went away during
    // the wait.
    if (closeOverlay) CloseOverlay(closeOverlay);
}

void ViewGame::InternalRestart(bool isRetry, bool clearSpawned, bool fast) {
    _isTransitioning = _isRestarting = false;
    // An attempt given up by a full restart is reported here as incomplete. After a death the
    // result has already been sent, and a retry goes unreported. MakeResult needs the old time and
    // position, so this comes before the reset.
    if (!isRetry && !_hasSentResult) Model::AnalyticsController::instance()->TrackGameResult(MakeResult(false), true);
    _hasSentResult = false;
    // A retry passes false first, and a fast restart has no reveal delay.
    _gameEngine->ResetEngine(!isRetry, clearSpawned, fast ? 0.0f : kRevealDelay);
    GameProgressController::instance()->StartGame(start());
    // Captured after the reset, so the stored state belongs to the new attempt and not to the one
    // that just ended.
    StoreResumeRecord();
}

void ViewGame::ClearLevelGUI() const {
    // The overlay may not be open, for instance in the intro level, which starts without it.
    if (auto* gui = controller()->GetOverlay<OverlayGameLevelGUI>()) gui->Clear();
}

void ViewGame::StoreResumeRecord() const {
    auto state = std::make_shared<const Game::GameEngineState>(_gameEngine->CaptureState());
    GameProgressController::instance()->CaptureGameState(std::move(state));
}

}
