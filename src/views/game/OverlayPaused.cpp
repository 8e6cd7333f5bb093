/*
 * Freezes the run while the pause panel is up and routes each button to what follows. OnShowStart
 * pauses both the time controller and the game engine through SetPaused, and OnHideComplete
 * releases them once the panel has gone. Two flags alter that path and must be set before hiding
 * begins: _skipHide leaves out the exit animation, and _dontResume keeps the game paused. The
 * handlers set them and then open the next view or hand over to ViewGame.
 */
#include "views/game/OverlayPaused.h"

#include "audio/MusicController.h"
#include "engine/data/Register.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/animation/AnimationController.h"
#include "game/GameEngine.h"
#include "game/TimeController.h"
#include "model/AnalyticsController.h"
#include "model/DataController.h"
#include "model/GameProgressController.h"
#include "views/game/OverlayGameLevelGUI.h"
#include "views/game/ViewGame.h"
#include "views/map/ViewLevelSelect.h"
#include "views/menu/OverlaySettings.h"
#include "views/panel/ComponentChallengePanelHeader.h"
#include "views/panel/ContentPanels.h"
#include "views/transitions/OverlayMetaballTransition.h"

namespace Pelmo::View {
namespace {

constexpr float kFillFadeTime = 0.3f;

}

ENGINE_REGISTER(OverlayPaused, "Pelmo.View.OverlayPaused");

void OverlayPaused::OnCreate() {
    _gameEngine = Engine::Scenes::instance().FindComponent<Game::GameEngine>();
    OnClickWhileActive(*_buttonMenu, [this] { HandleMenuPressed(); });
    OnClickWhileActive(*_buttonRestart, [this] { HandleRestartPressed(); });
    OnClickWhileActive(*_buttonResume, [this] { HandleResumePressed(); });
    OnClickWhileActive(*_buttonSettings, [this] { HandleSettingsPressed(); });
    OnClickWhileActive(*_buttonExit, [this] { HandleResumePressed(); });
}

void OverlayPaused::OnShowStart(const Kavu::View::ViewData& data) {
    _startVO = std::any_cast<Model::Data::GameStartVO>(data);
    Model::AnalyticsController::instance()->TrackScreen("Paused", "Menu");
    SetPaused(true);
    _imageFill->setAlpha(0.0f);
    // The fade is unscaled because the game's time has just been paused.
    _imageFill->TweenAlpha(_fillAlpha, kFillFadeTime).SetUnscaled();
    ShowChallenge();
    ShowWith("PanelPauseShow", Clock::Real);
}

void OverlayPaused::ShowChallenge() {
    const auto& level = *_startVO->level;
    const auto& challenge = *_startVO->challenge;
    // The order must match the values of ChallengeType, which serve as the index; at() throws for
    // a type without a panel.
    const std::array contents{_contentDefault, _contentTimeTrial, _contentHardMode, _contentBonus};
    const Content content = contents.at(static_cast<std::size_t>(challenge.type()));
    content->Setup(level, challenge, _gameEngine ? _gameEngine->time() : 0.0f);
    content->Show(true);
    _header->Show(Model::DataController::instance()->GetLevelIndex(&level), challenge.type(),
                  Model::GameProgressController::instance()->IsComplete(challenge), false);
}

void OverlayPaused::OnHideStart() {
    // With a cover on its way the panel goes straight to OnHideComplete, which still releases the
    // pause.
    if (_skipHide) return OnHideComplete();
    constexpr std::string_view kClip = "PanelPauseHide";
    _header->Hide();
    Engine::Tween::KillAll(_imageFill.get());
    // The fill fades for exactly as long as the panel's exit clip runs, so both end together.
    _imageFill->TweenAlpha(0.0f, animation().GetDuration(kClip)).SetEase(Engine::Ease::InQuad).SetUnscaled();
    HideWith(kClip, Clock::Real);
}

void OverlayPaused::OnHideComplete() {
    // A quick second pause opens another panel before this one has gone; the game is then that one's to resume.
    const bool pausedAgain = std::ranges::any_of(controller()->showingOverlays(), [this](const AbstractView* view) {
        // The search leaves out this view and looks for another one of the same type. Resuming
        // while that one is open would let the game run behind it.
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
    // The time controller is released here over the length of the transition, ahead of the
    // SetPaused(false) that comes when this panel has hidden.
    Model::TimeController::instance()->TogglePause(false, OverlayMetaballTransition::kTransitionTime);
    Audio::MusicController::instance()->TransitionToLevelSelect(1.0f);
    OpenOverlay<OverlayMetaballTransition>(
        TransitionVO::To<ViewLevelSelect>(*_startVO, true, TransitionMode::InOut, true));
}

void OverlayPaused::HandleRestartPressed() {
    auto* game = dynamic_cast<ViewGame*>(controller()->currentLocation());
    // The check comes before any state changes. If ViewGame refused the restart after _skipHide
    // was set, the panel would later close without its animation.
    if (!game || !game->CanRestart()) return;
    _skipHide = true;
    Audio::MusicController::instance()->TransitionToGame(1.0f);
    game->Restart(false, this, false);
}

void OverlayPaused::HandleResumePressed() {
    ViewGame::TrackScreen(*_startVO);
    const auto views = controller();
    // Closing starts the exit animation, and the game stays paused until that has finished. The
    // level's overlay is opened meanwhile, so it comes in as the panel leaves.
    views->CloseOverlay(this);
    views->OpenOverlay<OverlayGameLevelGUI>(*_startVO);
}

void OverlayPaused::HandleSettingsPressed() {
    // This must precede CloseOverlay, because OnHideComplete reads it to decide whether the game
    // may run again behind the settings.
    _dontResume = true;
    OpenOverlay<OverlaySettings>(*_startVO);
    CloseOverlay(this);
}

}
