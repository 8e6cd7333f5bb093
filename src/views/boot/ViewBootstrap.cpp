/*
 * Leads from the splash, a sync or a reset to the first real screen. The splash and the sync wait
 * for the progress event, while a reset goes straight on; all three meet in `OnShowComplete`,
 * which loads the saved game state. Its callback then chooses between the intro level, a saved run
 * and the level selection, and opens the transition to it.
 */
#include "views/boot/ViewBootstrap.h"

#include "app/ApplicationController.h"
#include "audio/MusicController.h"
#include "engine/core/Random.h"
#include "engine/data/Register.h"
#include "engine/ui/Graphic.h"
#include "framework/animation/AnimationController.h"
#include "game/TimeController.h"
#include "model/DataController.h"
#include "model/GameProgressController.h"
#include "model/ProgressAchievementController.h"
#include "model/SocialController.h"
#include "views/game/ViewGame.h"
#include "views/map/ViewLevelSelect.h"
#include "views/transitions/OverlayMetaballTransition.h"

namespace Pelmo::View {
namespace {

using Model::DataController;
using Model::GameProgressController;
using Model::Data::GameStartVO;
using Model::Data::GameStateVO;

// Seconds, counted from the end of the logo's first clip. If loading takes 0.3 s the wait is still
// 1 s; if it takes 2.5 s, that decides.
constexpr double kMinSplashTime = 1.0;
/// Seconds that the cloud store gets to answer a sync.
constexpr double kMaxSyncTime = 10.0;
// Ties the delayed call in `SyncProgress` to its cancellation in `HandleProgressLoaded`.
constexpr std::string_view kGiveUpSync = "GiveUpSync";

}

ENGINE_REGISTER(ViewBootstrap, "Pelmo.View.ViewBootstrap");

void ViewBootstrap::OnCreate() {
    _animationController = &RequireComponent<AnimationController>();
    _animationController->SampleAndHold("SplashLogo", 0.0f);
    if (_logoColors.empty()) return;
    _imageLogo->setColor(_logoColors[Engine::Random::Range(0, static_cast<int>(_logoColors.size()))]);
}

void ViewBootstrap::OnShowStart(const Kavu::View::ViewData& data) {
    // The pointer form of the cast yields null for data of another type instead of throwing.
    const auto* type = std::any_cast<BootstrapType>(&data);
    if (!type || *type == BootstrapType::Normal) {
        StartRoutine(RoutineSplash());
        return;
    }
    Model::TimeController::instance()->TogglePause(false);
    *type == BootstrapType::Reload ? SyncProgress() : ResetProgress();
}

Engine::Routine ViewBootstrap::RoutineSplash() {
    co_await Engine::Seconds(_animationController->Play("SplashLogo"));
    ApplicationController::instance()->StartBootstrap();
    const double earliest = Engine::Time::time() + kMinSplashTime;
    co_await Engine::Until(
        [earliest] { return ApplicationController::instance()->IsLoaded() && Engine::Time::time() >= earliest; });
    co_await Engine::Seconds(_animationController->Play("SplashLogoOut"));
    // Listening starts before the reload, so an event raised during that call is not missed.
    ListenForProgress();
    GameProgressController::instance()->Reload();
}

void ViewBootstrap::SyncProgress() {
    ListenForProgress();
    // Whichever comes first, the event or this timer, ends in `HandleProgressLoaded`, which
    // disarms the other. The player thus moves on once, after ten seconds at the latest.
    CallLater(kGiveUpSync, kMaxSyncTime, [this] {
        Engine::Log::Warning("[ViewBootstrap] The cloud store did not answer; going on with the local progress");
        HandleProgressLoaded();
    });
    GameProgressController::instance()->SyncProgress();
}

void ViewBootstrap::ResetProgress() {
    GameProgressController::instance()->Reset();
    Model::SocialController::instance()->Reset();
    // No event is awaited here, so the view completes itself.
    OnShowComplete();
}

void ViewBootstrap::ListenForProgress() {
    GameProgressController::instance()->EventProgressLoaded.Add(this, [this](auto&&...) { HandleProgressLoaded(); });
}

void ViewBootstrap::HandleProgressLoaded() {
    CancelCalls(kGiveUpSync);
    Model::ProgressAchievementController::instance()->ClearCachedAchievement();
    // Without this a later progress event would complete the view again and open a second
    // transition.
    GameProgressController::instance()->EventProgressLoaded.Remove(this);
    OnShowComplete();
}

void ViewBootstrap::OnShowComplete() {
    AbstractView::OnShowComplete();
    // The handle lets the callback do nothing if the view is gone by the time the state arrives.
    GameProgressController::instance()->LoadGameState([self = Engine::Handle(this)](const auto& gameState) {
        if (self) self->HandleGameStateLoaded(gameState);
    });
}

// An unfinished main challenge of the intro level comes before any saved run. After that a
// resumable run wins, unless it is in the intro level itself; that one, like a missing or rejected
// record, leads to the level selection.
void ViewBootstrap::HandleGameStateLoaded(const std::optional<GameStateVO>& gameState) {
    const auto* intro = DataController::instance()->GetLevelAt(0, false);
    if (!GameProgressController::instance()->IsComplete(intro->mainChallenge())) {
        GoToNextScreen<ViewGame>(GameStartVO(intro, &intro->mainChallenge(), true, false));
    } else if (const auto run = gameState ? FindResumable(*gameState) : std::nullopt; run && run->level != intro) {
        GoToNextScreen<ViewGame>(*run);
    } else {
        Audio::MusicController::instance()->TransitionToLevelSelect(1.0f);
        GoToNextScreen<ViewLevelSelect>({});
    }
}

std::optional<GameStartVO> ViewBootstrap::FindResumable(const GameStateVO& gameState) {
    const auto catalogue = DataController::instance();
    const auto* level = catalogue->GetLevelForID(gameState.levelID());
    const auto* challenge = catalogue->GetChallengeForID(gameState.challengeID());
    if (!level || !challenge || !gameState.capturedState()) return {};
    // A record may name a challenge that the current progress does not unlock; it is then not
    // resumed.
    if (!GameProgressController::instance()->IsUnlocked(*challenge, *level)) return {};
    return GameStartVO(level, challenge, gameState.capturedState(), catalogue->IsLastLevel(level));
}

// Private and used only in this file, so its definition can stay out of the header.
template <class Location>
void ViewBootstrap::GoToNextScreen(Kavu::View::ViewData data) {
    using namespace Model::Data;
    OpenOverlay<OverlayMetaballTransition>(
        TransitionVO::To<Location>(std::move(data), _colorBackground, true, TransitionMode::Out));
}

}
