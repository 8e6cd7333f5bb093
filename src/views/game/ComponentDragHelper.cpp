/*
 * Shows a prompt when a drag is cramped by the left or right edge of the view. Step compares the
 * player and the finger with the edges and starts the routines, which carry the state from Hidden
 * through Showing, Shown and Hiding back to Hidden. Until Setup has supplied a player, Step does
 * nothing.
 */
#include "views/game/ComponentDragHelper.h"

#include "engine/data/Register.h"
#include "engine/graphics/Camera.h"
#include "engine/physics/RigidBody.h"
#include "framework/animation/AnimationController.h"
#include "game/GameInput.h"
#include "game/camera/CameraController.h"
#include "game/player/Player.h"
#include "model/AnalyticsController.h"

namespace Pelmo::View::Components {
namespace {

using Game::GameInput;

/// In sixths of the view's width.
constexpr float kPlayerEdgeWidth = 1.4f;
constexpr float kInputEdgeWidth = 1.6f;

constexpr float kMinPull = 0.2f;
/// A drag that gets this strong had room enough.
constexpr float kFullPull = 0.9f;

constexpr float kShowDelay = 0.3f;
constexpr double kMinShowTime = 1.5;
constexpr float kHideDelay = 1.5f;

}

ENGINE_REGISTER(ComponentDragHelper, "ComponentDragHelper");

void ComponentDragHelper::OnWake() {
    _animation->SampleAndHold("DragHelperHide", 1.0f);
}

void ComponentDragHelper::Setup(const Model::Data::GameStartVO& startVO, Game::Player* player,
                                Game::CameraController* camera) {
    _startVO = startVO;
    _player = player;
    _camera = camera;
    // `_hasSeenPrompt` is left alone, so another Setup does not bring back a prompt already shown.
    _state = State::Hidden;
}

void ComponentDragHelper::Step() {
    if (!_player) return;
    // IsValid comes first because the later tests use the player and the input.
    if (!IsValid() || _player->pull() <= kMinPull || !IsCrampedByAnEdge()) {
        Hide();
    } else if (_state == State::Hidden && !_hasSeenPrompt) {
        StartRoutine(RoutineShow());
    }
}

void ComponentDragHelper::Hide() {
    // Too early a call is dropped, not queued; a later Step has to ask again. While Showing,
    // RoutineShow makes its own check instead.
    if (_state == State::Shown && Engine::Time::realTime() - _showTime >= kMinShowTime) StartRoutine(RoutineHide());
}

bool ComponentDragHelper::IsValid() const {
    return _player && GameInput::HasInput() && _player->CanJump() && !_player->IsInFloor();
}

bool ComponentDragHelper::IsCrampedByAnEdge() const {
    const Engine::Rect view = _camera->worldRect();
    const Engine::Camera& camera = *_camera->managedCamera();
    const float startX = camera.ScreenToWorldPoint(GameInput::inputStartPosition()).x;
    const float fingerX = camera.ScreenToWorldPoint(GameInput::inputPosition()).x;
    return std::ranges::any_of(std::array{view.xMin(), view.xMax()}, [&](float edge) {
        // In a view 12 wide a sixth is 2, so finger and player must be within 2.8 of the same edge
        // and the drag's start within 3.2.
        const auto isWithin = [&](float x, float sixths) { return std::abs(x - edge) < sixths * view.width / 6.0f; };
        return isWithin(fingerX, kPlayerEdgeWidth) && isWithin(_player->position().x, kPlayerEdgeWidth) &&
               isWithin(startX, kInputEdgeWidth);
    });
}

Engine::Routine ComponentDragHelper::RoutineShow() {
    _state = State::Showing;
    co_await Engine::Seconds(kShowDelay);
    // The drag may have ended or grown strong during the delay. Going back to Hidden without
    // marking the prompt as seen lets a later drag try again.
    if (!IsValid() || _player->pull() >= kFullPull) {
        _state = State::Hidden;
        co_return;
    }
    Model::AnalyticsController::instance()->TrackDragHelper(_player->rigidBody()->position(), _startVO.value());
    _hasSeenPrompt = true;
    _state = State::Shown;
    _showTime = Engine::Time::realTime();
    _animation->Play("DragHelperShow");
}

Engine::Routine ComponentDragHelper::RoutineHide() {
    // Leaving Shown before the waits keeps further Steps from starting a second hide.
    _state = State::Hiding;
    co_await Engine::Seconds(kHideDelay);
    co_await Engine::Seconds(_animation->Play("DragHelperHide"));
    _state = State::Hidden;
}

}
