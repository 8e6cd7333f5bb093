/*
 * Runs the panel from its opening, through switches between challenges, to the start of a level or
 * the return to the map. Opening and switching both go through `ShowChallenge`, which sets up the
 * content block first because the block's size decides how the background and social buttons are
 * shown. `_challenge` tracks the current choice, which is what play starts. `_enteringLevel`
 * blocks further input once play is pressed and selects the quieter way of hiding.
 */
#include "views/panel/OverlayChallengePanel.h"

#include "audio/SFXController.h"
#include "engine/data/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/level/LevelTheme.h"
#include "model/AnalyticsController.h"
#include "model/DataController.h"
#include "model/GameProgressController.h"
#include "views/game/ViewGame.h"
#include "views/map/LevelSelectEngine.h"
#include "views/panel/ComponentChallengePanelBackground.h"
#include "views/panel/ComponentChallengePanelHeader.h"
#include "views/panel/ComponentChallengePanelSelector.h"
#include "views/panel/ComponentChallengeSocialButtons.h"
#include "views/panel/ContentPanels.h"
#include "views/transitions/OverlayMetaballTransition.h"

namespace Pelmo::View {
namespace {

constexpr float kPlayButtonOnlyTime = 0.6f;

}

ENGINE_REGISTER(OverlayChallengePanel, "Pelmo.View.OverlayChallengePanel");

void OverlayChallengePanel::OnCreate() {
    _selector->EventModeSelected.Add(this, &OverlayChallengePanel::HandleEventModeSelected);
    _selector->EventPlay.Add(this, &OverlayChallengePanel::HandleEventPlay);
}

void OverlayChallengePanel::OnShowStart(const Kavu::View::ViewData& data) {
    _levelSelected = std::any_cast<Model::Data::LevelSelectedVO>(data);
    const auto& level = *_levelSelected.level;
    const bool force = _levelSelected.forceShow;
    _challenge = &level.challenges().at(_levelSelected.challengeIndex);
    // The offset is in screen pixels, while the anchored position is in the panel's own units: 300
    // pixels at a world scale of 2 become 150.
    for (const auto& drip : _drips) drip->setAnchoredX(_levelSelected.nodeOffset / transform().worldScale().x);
    TintFill();

    float time = kPlayButtonOnlyTime;
    // The level at index 0 gets the selector alone: no header, background, social buttons or
    // content block. `ShowChallenge` is skipped, so `_activeContent` may be null when the panel
    // hides.
    if (&level == Model::DataController::instance()->GetLevelAt(0, false)) {
        _selector->Show(level, _challenge->type(), false, force);
    } else {
        time = ShowChallenge(*_challenge, force);
    }

    // Set after `TintFill`, so that the fade and not the sampled colour decides the alpha.
    _imageFill->setAlpha(force ? _fillAlpha : 0.0f);
    if (!force) {
        Audio::SFXController::instance()->Play("LevelPanelIn");
        _imageFill->TweenAlpha(_fillAlpha, time);
    }
    // `OnHideStart` cancels this call, so a panel closed while it is still opening doesn't report
    // itself shown afterwards.
    CallLater("OnShowComplete", force ? 0.0f : time, [this] { OnShowComplete(); });
}

void OverlayChallengePanel::TintFill() {
    const auto map = Engine::Scenes::instance().FindComponent<LevelSelect::LevelSelectEngine>();
    const Game::Level::LevelTheme* theme = map ? map->themeInView() : nullptr;
    // Without a map or a theme in view, the fill keeps the colour it has.
    if (theme) _imageFill->setColor(theme->SampleThemeColor(Game::Level::ThemeGroup::FoliageFront1, 0.5f));
}

float OverlayChallengePanel::ShowChallenge(const Model::Data::ChallengeVO& challenge, bool force) {
    const auto& level = *_levelSelected.level;
    const int index = _levelSelected.levelIndex;
    const Game::ChallengeType type = challenge.type();
    _challenge = &challenge;
    if (_activeContent) _activeContent->Hide();
    // The challenge type's numeric value is the index, so the order of these four must follow the
    // enum. A value beyond them makes `at` throw.
    _activeContent =
        std::array{_contentDefault, _contentTime, _contentHard, _contentBonus}.at(static_cast<std::size_t>(type));
    Model::AnalyticsController::instance()->TrackScreen("Selected " + ViewGame::GetScreenName(type, index),
                                                        "Challenge Panel");

    const Components::BackgroundSize size = _activeContent->Setup(level, challenge, 0.0f);
    // A quick second switch can come before the last one's delayed show has run. That routine
    // reads `_activeContent` when it resumes, so without this stop the new block would be shown
    // twice.
    StopAllRoutines();
    StartRoutine(RoutineDelayShowContent(force));

    const bool isComplete = Model::GameProgressController::instance()->IsComplete(challenge);
    _header->Show(index, type, isComplete, force);
    _selector->Show(level, type, isComplete, force);
    _socialButtons->Show(index, challenge, isComplete, size, force);
    return _background->Show(size, force);
}

Engine::Routine OverlayChallengePanel::RoutineDelayShowContent(bool force) {
    co_await Engine::NextFrame();
    _activeContent->Show(force);
}

void OverlayChallengePanel::OnLateUpdate() {
    // The background decides the header's height, so it is copied every frame to keep the two
    // together while the background moves.
    _header->SetY(_background->headerYPosition());
}

void OverlayChallengePanel::HandleEventModeSelected(Game::ChallengeType type) {
    // Choosing the current type again would hide its block and replay the whole entrance.
    if (!IsActive() || _enteringLevel || type == _challenge->type()) return;
    if (const auto* challenge = _levelSelected.level->GetChallengeForType(type)) ShowChallenge(*challenge, false);
}

void OverlayChallengePanel::HandleEventPlay() {
    using namespace Model::Data;
    // The exchange lets one press through: the first finds false and leaves true, the next finds
    // true and returns. An inactive panel returns before the flag is touched.
    if (!IsActive() || std::exchange(_enteringLevel, true)) return;
    const LevelVO* level = _levelSelected.level;
    const GameStartVO start(level, _challenge, false, Model::DataController::instance()->IsLastLevel(level));
    // Fetched before the close, because `controller()` doesn't outlast the hiding.
    const auto views = controller();
    views->CloseOverlay(this);
    views->OpenOverlay<OverlayMetaballTransition>(TransitionVO::To<ViewGame>(start));
}

void OverlayChallengePanel::OnHideStart() {
    StopAllRoutines();
    CancelAllCalls();
    // When a level is being entered, the panel stays still for the 0.75 seconds that the cover
    // takes to flood the screen, and goes unseen behind it.
    float time = OverlayMetaballTransition::kTransitionTime;
    if (!_enteringLevel) {
        Audio::SFXController::instance()->Play("LevelPanelOut");
        _background->Hide();
        time = _selector->Hide();
        _header->Hide();
        _socialButtons->Hide();
        if (_activeContent) _activeContent->Hide();
        Model::AnalyticsController::instance()->TrackScreen("Level Select", "Level Select");
        // An opening fade may still be running and would pull the alpha back up against this one.
        Engine::Tween::KillAll(_imageFill.get());
        _imageFill->TweenAlpha(0.0f, time).SetEase(Engine::Ease::InQuad);
    }
    CallLater("OnHideComplete", time, [this] { OnHideComplete(); });
}

}
