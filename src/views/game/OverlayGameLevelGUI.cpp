/*
 * Connects the running level to the components drawn above it. OnCreate subscribes to the engine,
 * the retry button and the social controller; OnShowStart stores the run and brings in the clock
 * if the challenge has one; OnUpdate then feeds that clock and steps the drag helper. A collected
 * creature or a finished achievement starts a routine that waits for its turn on the screen. The
 * run must be stored before a creature is collected, since RoutineShowPelm reads it with value(),
 * which throws when empty.
 */
#include "views/game/OverlayGameLevelGUI.h"

#include "engine/data/Register.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Button.h"
#include "framework/view/ViewController.h"
#include "game/GameEngine.h"
#include "game/player/Player.h"
#include "model/DataController.h"
#include "model/GameProgressController.h"
#include "model/SocialController.h"
#include "model/data/AchievementDescriptionVO.h"
#include "views/components/ComponentAchievementNotice.h"
#include "views/components/MatchWallColor.h"
#include "views/game/ComponentDragHelper.h"
#include "views/game/ComponentLevelTime.h"
#include "views/game/ComponentPelmsCount.h"
#include "views/game/ViewGame.h"

namespace Pelmo::View {
namespace {

using Components::ComponentPelmsCount;
using Engine::Tween;
using Model::Data::AchievementDescriptionVO;

constexpr int kFirstPromptLevel = 1;
constexpr int kLastPromptLevel = 6;
constexpr float kTimerDelay = 0.44f;
constexpr float kButtonScaleTime = 0.25f;

}

ENGINE_REGISTER(OverlayGameLevelGUI, "Pelmo.View.OverlayGameLevelGUI");

void OverlayGameLevelGUI::OnCreate() {
    _gameEngine = Engine::Scenes::instance().FindComponent<Game::GameEngine>();
    _gameEngine->EventCollectable.Add(this, [this](auto&&...) { HandleCollectable(); });
    _gameEngine->EventComplete.Add(this, [this](auto&) {
        _dragHelper->Hide();
        HideRetryButton();
    });
    _time->SetTime(0);
    _achievementNotice->ForceHide();
    _pelmsCount->ForceHide();
    _buttonRetry->onClick.Add(this, &OverlayGameLevelGUI::HandleRetryPressed);
    Model::SocialController::instance()->EventAchievementComplete.Add(
        this, [this](auto&, auto* description) { HandleAchievementComplete(description); });
}

void OverlayGameLevelGUI::OnShowStart(const Kavu::View::ViewData& data) {
    const auto& run = _startVO.emplace(std::any_cast<Model::Data::GameStartVO>(data));
    _showTimer = run.challenge->ShowTimer();
    const int index = Model::DataController::instance()->GetLevelIndex(run.level);
    // The prompt is set up for level indices 1 to 6 of the default challenge; in other runs Setup
    // is not called, and Step does nothing.
    if (index >= kFirstPromptLevel && index <= kLastPromptLevel &&
        run.challenge->type() == Game::ChallengeType::Default) {
        _dragHelper->Setup(run, _gameEngine->player(), _gameEngine->cameraController());
    }

    _buttonRetry->object().SetActive(_showTimer);
    _buttonBackground->SetTheme(run);
    if (_showTimer) {
        _time->Show(kTimerDelay, false);
        Engine::Transform& button = _buttonRetry->transform();
        // The button starts at zero scale and grows after the same delay as the clock, so the two
        // come in together.
        button.setLocalScale(0.0f);
        Tween::Scale(button, Engine::Vec2(1.0f), kButtonScaleTime).SetUnscaled().SetDelay(kTimerDelay);
    }
    OnShowComplete();
}

void OverlayGameLevelGUI::OnHideStart() {
    Model::SocialController::instance()->EventAchievementComplete.Remove(this);
    if (_gameEngine) {
        _gameEngine->EventCollectable.Remove(this);
        _gameEngine->EventComplete.Remove(this);
    }
    if (_showTimer) HideRetryButton();
    // Hide answers 0 when the clock was not showing, so a run without a timer completes its hiding
    // without waiting for an animation.
    CallLater("OnHideComplete", _time->Hide(false), [this] { OnHideComplete(); });
}

void OverlayGameLevelGUI::OnUpdate() {
    // The player is tested before it is asked whether it is dead, and a dead player freezes both
    // the prompt and the clock.
    if (!IsActive() || !_gameEngine || !_gameEngine->player() || _gameEngine->player()->IsDead()) return;
    _dragHelper->Step();
    if (!_showTimer) return;
    const int time = Engine::RoundToInt(_gameEngine->time() * 1000.0f);
    // The labels are rewritten when the rounded millisecond value has changed, so a standing clock
    // costs no text updates.
    if (std::exchange(_lastTime, time) != time) _time->SetTime(time);
}

void OverlayGameLevelGUI::Clear() {
    _routineShowPelm.Stop();
    _pelmsCount->ForceHide();
}

void OverlayGameLevelGUI::HandleCollectable() {
    // Of several creatures collected in quick succession, just the latest routine survives; it has
    // the newest count, so the earlier ones can be dropped.
    _routineShowPelm.Stop();
    _routineShowPelm = StartRoutine(RoutineShowPelm());
}

Engine::Routine OverlayGameLevelGUI::RoutineShowPelm() {
    const auto& level = *_startVO.value().level;
    const int count = Model::GameProgressController::instance()->GetCollectablesCount(level);
    // A panel that is showing or waiting can take a new count in place, so of its states this
    // waits out Hiding alone.
    co_await Engine::Until([this] {
        return !_achievementNotice->IsShowing() && _pelmsCount->state() != ComponentPelmsCount::State::Hiding;
    });
    _pelmsCount->Show(count, static_cast<int>(level.collectables().size()));
}

void OverlayGameLevelGUI::HandleAchievementComplete(const AchievementDescriptionVO* description) {
    // Progress-based achievements get no notice here, and a null description is ignored.
    if (description && !description->isProgressBased() &&
        Model::SocialController::instance()->ShowAchievementBanner()) {
        StartRoutine(RoutineShowAchievement(description));
    }
}

Engine::Routine OverlayGameLevelGUI::RoutineShowAchievement(const AchievementDescriptionVO* description) {
    // Unlike the count, which can update a visible panel, the notice needs the panel to be fully
    // Hidden.
    co_await Engine::Until([this] {
        return !_achievementNotice->IsShowing() && _pelmsCount->state() == ComponentPelmsCount::State::Hidden;
    });
    _achievementNotice->Show(*description);
}

void OverlayGameLevelGUI::HandleRetryPressed() {
    if (!IsActive()) return;
    // This asks for a fast retry and passes this overlay to be closed under the cover. Restart
    // itself turns the call down while another restart or a result is under way.
    if (auto* game = dynamic_cast<ViewGame*>(controller()->currentLocation())) game->Restart(true, this, true);
}

void OverlayGameLevelGUI::HideRetryButton() {
    Engine::Transform& button = _buttonRetry->transform();
    // The entrance tween may still be waiting out its delay, and would scale the button up again
    // if it were left alive. This also replaces an earlier hide, as the method runs both on
    // completion and when the overlay closes.
    Tween::KillAll(&button);
    Tween::Scale(button, Engine::Vec2(0.0f), kButtonScaleTime)
        .SetEase(Engine::Ease::InQuad)
        .SetUnscaled()
        .OnComplete([&button] { button.object().SetActive(false); });
}

}
