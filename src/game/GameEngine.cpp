/*
 * Drives a run frame by frame: the update steps the spawner and the player, then turns the
 * finger's drag into an aim and its lift into a jump. `Setup` and `RestoreState` both go through
 * `ResetEngine`, which brings clocks, level, player and camera back to one moment, either the
 * checkpoint or the start. Death and arrival reach it as events of the player, and it ends the aim
 * and the game clock before passing them on. The updates do nothing until `Setup` has finished.
 */
#include "game/GameEngine.h"

#include "elements/hazards/ProjectileController.h"
#include "engine/data/Register.h"
#include "engine/graphics/Camera.h"
#include "engine/physics/RigidBody.h"
#include "game/GameInput.h"
#include "game/GameSettings.h"
#include "game/HapticsController.h"
#include "game/TimeController.h"
#include "game/achievements/GameplayAchievementController.h"
#include "game/camera/CameraController.h"
#include "game/level/AbstractElement.h"
#include "game/level/LevelSpawner.h"
#include "game/level/SpawnSettings.h"
#include "game/player/Jumper.h"
#include "game/player/PathRenderer.h"
#include "game/player/Player.h"
#include "model/GameProgressController.h"

namespace Pelmo::Game {

using namespace Engine;
using Model::HapticsController;
using Model::TimeController;

ENGINE_REGISTER(GameEngine, "GameEngine");

namespace {

constexpr float kFatalFall = 10.0f;  ///< Below the start.
constexpr float kPoolJumpForce = 3.0f;
constexpr float kPoolDepth = 0.8f;  ///< A jump out of the pool starts this far under its surface.
constexpr float kPoolAimOffset = 0.2f;

void EndSlowMotion() {
    if (const auto time = TimeController::existing()) time->ToggleSlowMotion(false, true);
}

}

void GameEngine::Setup(std::string levelID, Level::LevelData& level, const Level::IThemeProvider& themeProvider,
                       GameSettings* settings, ChallengeType challengeType, bool isIntroLevel) {
    _levelID = std::move(levelID);
    _settings = settings;
    _challengeType = challengeType;
    _isIntro = isIntroLevel;

    _player->EventDead.Add(this, &GameEngine::HandlePlayerDead);
    _player->EventReachedExit.Add(this, &GameEngine::HandleReachedExit);
    _player->jumper()->EventGrabbed.Add(this, &GameEngine::HandleGrabbed);
    _spawner->Setup(this);
    _spawner->SetLevel(level, themeProvider);
    _player->SetCheckpointsActive(challengeType != ChallengeType::Nightmare);
    GameInput::Reset();
    // Needs the level and the handlers in place, as it already spawns elements and places the
    // player. Its `EventRetry` therefore comes before `EventSetup`.
    ResetEngine(true, true);

    _isSetup = true;
    EventSetup(*this);
}

void GameEngine::ResetEngine(bool clearCheckpoint, bool clearSpawned, float delay) {
    _routineCheckPending.Stop();
    // What was picked up but not yet secured by a grab is lost with the reset.
    _collectPending.clear();
    CancelAim();

    std::optional<Vec2> position;
    if (_checkpointState && !clearCheckpoint) {
        position = RewindToCheckpoint(clearSpawned);
        clearSpawned = true;  // Should that have failed, the level is half restored.
    }
    if (!position) {
        _gameTimer.StartTimer(0.0f);
        _worldTimer.StartTimer(0.0f);
        _spawner->Clear(true, true, clearSpawned);
        _checkpointState.reset();
        position = _player->startPosition();
    }

    _isPaused = false;
    _player->object().SetActive(true);
    _player->ResetPlayer(true, *position);
    // From a checkpoint the run counts as begun, so `time()` goes on from the restored value, say
    // 42 seconds. From the start it stays at zero until the first jump.
    _player->SetHasJumped(HasCheckpoint());
    _cameraGame->ResetPosition(*position, nullptr);
    ProjectileController::instance()->ReleaseAll();
    // Works from the camera's height, so the camera is placed first. `PlaceOnCheckpoint` comes
    // after it because it looks up the spawned element.
    _spawner->Spawn(CameraY());
    if (_checkpointState) PlaceOnCheckpoint(delay);

    const std::string checkpointID = _checkpointState ? _checkpointState->checkpointID() : "";
    EventRetry(*this, checkpointID);
}

/// Answers where the checkpoint is, or nothing when its snapshot does not fit the level.
std::optional<Vec2> GameEngine::RewindToCheckpoint(bool clearSpawned) {
    _gameTimer.StartTimer(_checkpointState->time());
    _worldTimer.StartTimer(_checkpointState->worldTime());
    _spawner->Clear(true, false, clearSpawned);
    const Level::SpawnSettings* record = _spawner->GetSettingsForID(_checkpointState->checkpointID());
    // Without a record the restore is not tried. After either failure `ResetEngine` zeroes the
    // clocks, drops the checkpoint and begins at the start.
    if (!record || !_checkpointState->Restore(*_spawner, _achievements)) return std::nullopt;
    // Taken from the level's record, since the element itself may not be spawned yet.
    return record->transform().position();
}

void GameEngine::PlaceOnCheckpoint(float delay) {
    AbstractElement* checkpoint = _spawner->GetElementForID(_checkpointState->checkpointID());
    auto* hold = dynamic_cast<IGrabbable*>(checkpoint);
    // With no such element, or one that cannot be grabbed, the player stays at the record's
    // position.
    if (!hold) return;
    _player->MoveTo(*hold);
    // Placed a second time, because the move to the hold may have shifted the player.
    _cameraGame->ResetPosition(_player->position(), dynamic_cast<ICameraState*>(checkpoint));
    _player->Reveal(delay);
}

void GameEngine::TogglePause(bool paused) {
    // Pauses do not nest: two calls with true are undone by one with false.
    if (_isPaused == paused) return;
    _isPaused = paused;
    GameInput::Reset();
    // Otherwise the finger would seem to lift as play resumes, and make a jump that nobody asked for.
    CancelAim();
    _gameTimer.TogglePause(paused);
    _worldTimer.TogglePause(paused);
}

void GameEngine::SetCheckpoint(AbstractElement& checkpoint) {
    // The record's id is preferred, because `RewindToCheckpoint` searches the level's records for
    // it.
    const std::string id = checkpoint.settings() ? checkpoint.settings()->id() : checkpoint.id();
    _checkpointState = GameEngineState(time(), worldTime(), id, *_spawner, _achievements);
    EventCheckpoint(*this, id);
}

GameEngineState GameEngine::CaptureState() {
    return _checkpointState ? *_checkpointState : GameEngineState(time(), worldTime(), "", *_spawner, _achievements);
}

void GameEngine::RestoreState(const GameEngineState& engineState) {
    // A snapshot without an id leaves the held checkpoint alone, so the reset goes back to that
    // one or, with none held, to the start.
    if (!engineState.checkpointID().empty()) _checkpointState = engineState;
    ResetEngine(false, true, 0.0f);
}

void GameEngine::Collect(const std::string& id) {
    if (std::ranges::count(_collectPending, id) == 0) _collectPending.push_back(id);
}

// With the default fields and a world scale of 1, a drag of 2.2 units lies halfway between 0.4 and
// 4, so `delta` is 0.5 and the force 1.5. In the pool a `_jumpForce` below `kPoolJumpForce` is
// raised to it.
Vec2 GameEngine::GetJumpForce(Vec2 dir, float& delta) const {
    const Vec2 range = _dragDistanceRange * _cameraGame->fixedWorldScale();
    delta = _forceScalar.Evaluate(InverseLerp(range.x, range.y, glm::length(dir)));
    const float force = _player->IsInFloor() ? std::max(_jumpForce, kPoolJumpForce) : _jumpForce;
    return Normalized(dir) * (force * delta);
}

float GameEngine::time() const {
    return _player && _player->HasJumped() ? _gameTimer.time() : 0.0f;
}

float GameEngine::worldTimeScaled() const {
    return worldTime() * (_challengeType == ChallengeType::Nightmare ? _nightmareModeSpeed : 1.0f);
}

void GameEngine::OnUpdate() {
    if (!_isSetup) return;
    // Comes before the check below, so the spawner is stepped even while the player is dead or the
    // game is paused.
    _spawner->Step(Time::deltaTime(), _cameraGame->worldRect().yMax());
    if (_player->IsDead() || _isPaused) {
        EndSlowMotion();
        return;
    }

    _player->Step(_spawner->spawned());
    // A hidden player gets no input and skips the test for a fatal fall. In the pool its path and
    // slow motion are left as they are.
    if (_player->IsHidden()) {
        if (_player->IsInFloor()) return;
        _pathRenderer->Hide(true);
        EndSlowMotion();
        return;
    }

    const float height = _player->position().y;
    GameInput::Update();
    if (GameInput::HasInput()) {
        Aim();
    } else if (_drag) {
        // A drag that is still held when the input has gone means that the finger was lifted.
        ReleaseAim();
    }
    // With a start at height 2, the player dies below -8.
    if (height < _player->startPosition().y - kFatalFall) _player->Kill(object());
}

void GameEngine::OnLateUpdate() {
    if (_isSetup) _spawner->Spawn(CameraY());
}

void GameEngine::OnDestroy() {
    // The spawner may be destroyed before this component, hence the test of its handle.
    if (_isSetup && _spawner) _spawner->Clear(true, true, true);
    EndSlowMotion();
}

void GameEngine::Aim() {
    const Camera& camera = *_cameraGame->managedCamera();
    // Points against the finger's movement: pulling 2 units down gives (0, 2), a jump upwards.
    // Both ends are converted anew each frame, so a camera that merely slides along does not
    // change the drag.
    _drag = camera.ScreenToWorldPoint(GameInput::inputStartPosition()) -
            camera.ScreenToWorldPoint(GameInput::inputPosition());
    const bool doubleJump = _player->CanDoubleJump();
    if (!_player->CanJump() && !doubleJump) {
        // The drag is kept, so the aim appears as soon as a jump becomes possible under a resting
        // finger.
        _pathRenderer->Hide(true);
        _player->SetPull(false, 0.0f);
        return;
    }

    // Slow motion belongs to the double jump, so it ends here if an ordinary jump takes its place
    // during the aim.
    TimeController::instance()->ToggleSlowMotion(doubleJump, false);
    float delta = 0.0f;
    const Vec2 force = GetJumpForce(*_drag, delta);
    const float strength = glm::length(force);
    // At the default force of 3 with the linear curve, this takes more than a third of the range:
    // a drag above 1.6 units at a world scale of 1.
    if (strength > kMinMagnitude) {
        _pathRenderer->Show();
    } else {
        _pathRenderer->Hide(false);
    }

    const bool inPool = _player->IsInFloor();
    const IGrabbable* hold = _player->jumper()->grabbed();
    _pathRenderer->Draw(*_player->rigidBody(), force, AimOrigin(), delta, doubleJump, inPool ? kPoolAimOffset : 0.0f);
    _player->SetPull(inPool || (hold && hold->showPlayerPull()), _jumpForce > 0.0f ? strength / _jumpForce : 0.0f,
                     Normalized(force));
}

// The pool goes first, then the grabbed hold; in mid-air, as for a double jump, the player's own
// position is left.
Vec2 GameEngine::AimOrigin() const {
    if (_player->IsInFloor()) return _player->spawnPosition() - Vec2(0.0f, kPoolDepth);
    const IGrabbable* hold = _player->jumper()->grabbed();
    return hold ? Vec2(hold->jumpFromPosition()) : _player->position();
}

// Needs a held `_drag`, which `OnUpdate` has checked.
void GameEngine::ReleaseAim() {
    float delta = 0.0f;
    const Vec2 force = GetJumpForce(*_drag, delta);
    if ((_player->CanJump() || _player->CanDoubleJump()) && glm::length(force) > kMinMagnitude) {
        // An ordinary jump takes precedence; the second argument is true only when just the double
        // jump is left.
        _player->Jump(force, !_player->CanJump());
        // Resets the clock before the flag makes `time()` show it, so that the run counts from its
        // first jump.
        if (!_player->HasJumped()) _gameTimer.Reset();
        _player->SetHasJumped(true);
    }
    // Runs after a jump and after a drag too weak for one, so neither is released twice.
    CancelAim();
}

void GameEngine::CancelAim() {
    EndSlowMotion();
    _drag.reset();
    _pathRenderer->Hide(true);
    _player->SetPull(false, 0.0f);
}

void GameEngine::EndRun() {
    CancelAim();
    // Only the game clock stops; the world clock runs on.
    _gameTimer.StopTimer();
    GameInput::Reset();
}

float GameEngine::CameraY() const {
    return _cameraGame->transform().position().y;
}

void GameEngine::HandlePlayerDead(Player& sender, SceneObject& /*killer*/) {
    HapticsController::instance()->Died(sender.rigidBody()->velocity());
    _cameraGame->Lock();
    EndRun();
    EventDied(*this);
}

void GameEngine::HandleReachedExit(Player& /*sender*/) {
    HapticsController::instance()->LevelComplete();
    EndRun();
    EventComplete(*this);
}

void GameEngine::HandleGrabbed(Jumper& /*sender*/, IGrabbable* /*point*/, bool /*forced*/) {
    if (_collectPending.empty()) return;
    // A second grab before the next frame restarts the wait. No id is lost, since the list is
    // emptied only when the routine resumes.
    _routineCheckPending.Stop();
    _routineCheckPending = StartRoutine(RoutineCheckPending());
}

Routine GameEngine::RoutineCheckPending() {
    // The same step may also have brought a deadly touch.
    co_await NextFrame();
    // The ids stay pending after a death, until the next reset drops them.
    if (_player->IsDead()) co_return;
    // Takes the whole list first, so that listeners may call `Collect` or reset the engine without
    // disturbing the loop.
    for (const std::string& id : std::exchange(_collectPending, {})) {
        Model::GameProgressController::instance()->Collect(id);
        EventCollectable(*this, id);
    }
}

}
