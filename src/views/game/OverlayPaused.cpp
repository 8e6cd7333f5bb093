#include "views/game/OverlayPaused.h"

#include "audio/MusicController.h"
#include "engine/data/Register.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/animation/AnimationController.h"
#include "game/GameEngine.h"
#include "game/TimeController.h"
#include "model/AnalyticsController.h"
#include "views/game/OverlayGameLevelGUI.h"
#include "views/game/ViewGame.h"
#include "views/map/ViewLevelSelect.h"
#include "views/menu/OverlaySettings.h"
#include "views/transitions/OverlayMetaballTransition.h"

namespace Pelmo::View {
namespace {

constexpr float kFillFadeTime = 0.3f;

}

ENGINE_REGISTER(OverlayPaused, "Pelmo.View.OverlayPaused");

void OverlayPaused::OnCreate() {
    _animation = &RequireComponent<AnimationController>();
    _gameEngine = Engine::Scenes::instance().FindComponent<Game::GameEngine>();
    const auto wire = [this](Engine::Button& button, void (OverlayPaused::*handler)()) {
        button.onClick.Add(this, [this, handler] {
            if (IsActive()) (this->*handler)();
        });
    };
    wire(*_buttonMenu, &OverlayPaused::HandleMenuPressed);
    wire(*_buttonRestart, &OverlayPaused::HandleRestartPressed);
    wire(*_buttonResume, &OverlayPaused::HandleResumePressed);
    wire(*_buttonSettings, &OverlayPaused::HandleSettingsPressed);
    wire(*_buttonExit, &OverlayPaused::HandleResumePressed);
}

void OverlayPaused::OnShowStart(const Kavu::View::ViewData& data) {
    _startVO = std::any_cast<Model::Data::GameStartVO>(data);
    Model::AnalyticsController::instance()->TrackScreen("Paused", "Menu");
    SetPaused(true);
    _imageFill->setAlpha(0.0f);
    _imageFill->TweenAlpha(_fillAlpha, kFillFadeTime).SetUnscaled();
    ShowChallenge();
    StartRoutine(RoutineShow());
}

void OverlayPaused::ShowChallenge() {}

Engine::Routine OverlayPaused::RoutineShow() {
    co_await Engine::RealSeconds(_animation->Play("PanelPauseShow"));
    OnShowComplete();
}

void OverlayPaused::OnHideStart() {
    if (_skipHide) return OnHideComplete();
    StartRoutine(RoutineHide());
}

Engine::Routine OverlayPaused::RoutineHide() {
    const float time = _animation->Play("PanelPauseHide");
    Engine::Tween::KillAll(_imageFill.get());
    _imageFill->TweenAlpha(0.0f, time).SetEase(Engine::Ease::InQuad).SetUnscaled();
    co_await Engine::RealSeconds(time);
    OnHideComplete();
}

void OverlayPaused::OnHideComplete() {
    // A quick second pause opens another panel before this one has gone; the game is then that one's to resume.
    const bool pausedAgain = std::ranges::any_of(controller()->showingOverlays(), [this](const AbstractView* view) {
        return view != this && view->viewType().Is<OverlayPaused>();
    });
    if (!_dontResume && !pausedAgain) SetPaused(false);
    AbstractView::OnHideComplete();
}

void OverlayPaused::SetPaused(bool paused) const {
    Model::TimeController::instance()->TogglePause(paused);
    if (_gameEngine) _gameEngine->TogglePause(paused);
}

void OverlayPaused::HandleMenuPressed() {
    using namespace Model::Data;
    _skipHide = true;
    Model::TimeController::instance()->TogglePause(false, OverlayMetaballTransition::kTransitionTime);
    Audio::MusicController::instance()->TransitionToLevelSelect(1.0f);
    OpenOverlay<OverlayMetaballTransition>(
        TransitionVO::To<ViewLevelSelect>(*_startVO, true, TransitionMode::InOut, true));
}

void OverlayPaused::HandleRestartPressed() {
    auto* game = dynamic_cast<ViewGame*>(controller()->currentLocation());
    if (!game || !game->CanRestart()) return;
    _skipHide = true;
    Audio::MusicController::instance()->TransitionToGame(1.0f);
    game->Restart(false, this, false);
}

void OverlayPaused::HandleResumePressed() {
    ViewGame::TrackScreen(*_startVO);
    const auto views = controller();
    views->CloseOverlay(this);
    views->OpenOverlay<OverlayGameLevelGUI>(*_startVO);
}

void OverlayPaused::HandleSettingsPressed() {
    _dontResume = true;
    OpenOverlay<OverlaySettings>(*_startVO);
    CloseOverlay(this);
}

}
