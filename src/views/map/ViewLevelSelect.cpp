/*
 * Runs the level map from arrival to departure. The show data is reduced to an Arrival, and
 * RoutineShow loads the map, plays the one sequence that fits the arrival, unlocks input and
 * announces a waiting achievement. Choosing a challenge on the map, or a sequence ending on a
 * level, leads to HandleChallengeSelected, which opens the challenge panel. Hiding first stops
 * whatever sequence is running, then unloads the map before it reports completion.
 */
#include "views/map/ViewLevelSelect.h"

#include "audio/GameAudioController.h"
#include "audio/LevelSelectAmbienceController.h"
#include "audio/LevelSound.h"
#include "audio/SFXController.h"
#include "engine/data/Register.h"
#include "engine/platform/Application.h"
#include "framework/view/ViewController.h"
#include "model/AnalyticsController.h"
#include "model/DataController.h"
#include "model/GameProgressController.h"
#include "model/ProgressAchievementController.h"
#include "model/services/LeaderboardCachingService.h"
#include "views/boot/ViewBootstrap.h"
#include "views/map/LevelSelectEngine.h"
#include "views/map/OverlayAchievementNotice.h"
#include "views/menu/MenuController.h"
#include "views/menu/OverlayMenu.h"
#include "views/menu/OverlayMenuBackground.h"
#include "views/menu/OverlayMenuButton.h"
#include "views/panel/OverlayChallengePanel.h"

namespace Pelmo::View {
namespace {

using Engine::Seconds;
using Game::ChallengeType;
using Model::DataController;
using Model::GameProgressController;
using Model::MenuController;
using namespace Model::Data;

// Given to MoveTo as the time wherever the caller has no duration of its own.
constexpr float kUntimed = -1.0f;
constexpr float kIntroPause = 0.1f;
constexpr float kIntroScrollTime = 3.0f;
constexpr float kRevealDelay = 1.0f;
constexpr float kUnlockDelay = 0.4f;
constexpr float kNextLevelMoveTime = 0.6f;
constexpr float kUnlockTime = 1.0f;
/// As long as the cover's banner hides the map.
constexpr float kBannerTime = 1.5f;
constexpr float kNoticeDelay = 0.75f;

// Compares addresses, not contents, so the challenge must be an element of this level's own list.
// Null or a challenge from elsewhere gives 0, the first one.
int IndexOf(const ChallengeVO* challenge, const LevelVO& level) {
    for (int i = 0; const ChallengeVO& candidate : level.challenges()) {
        if (&candidate == challenge) return i;
        ++i;
    }
    return 0;
}

}

ENGINE_REGISTER(ViewLevelSelect, "Pelmo.View.ViewLevelSelect");

void ViewLevelSelect::OnCreate() {
    _levelSelectEngine->EventChallengeSelected.Add(this, &ViewLevelSelect::HandleChallengeSelected);
    MenuController::instance()->EventBack.Add(this, &ViewLevelSelect::HandleBack);
}

void ViewLevelSelect::OnShowStart(const Kavu::View::ViewData& data) {
    Model::AnalyticsController::instance()->TrackScreen("Level Select", "Level Select");
    MenuController::instance()->ResetToHidden();
    OpenOverlay<OverlayMenuBackground>();
    OpenOverlay<OverlayMenuButton>();
    // Input stays locked until RoutineShow has played its sequence, so that a tap can't interrupt
    // the camera moves.
    ToggleLock(true, true);
    StartRoutine(RoutineShow(ArrivalFrom(data)));
}

// Tries the three kinds of show data in turn and falls back on saved progress when none matches.
ViewLevelSelect::Arrival ViewLevelSelect::ArrivalFrom(const Kavu::View::ViewData& data) {
    if (const auto* result = std::any_cast<GameResultVO>(&data)) {
        // Completing the default challenge sets both flags, completing another sets only the
        // second. A best time alone also sets the second, but only for a challenge that shows its
        // timer.
        return {result->level, result->challenge,
                result->challengeComplete && result->challenge->type() == ChallengeType::Default,
                result->challengeComplete || (result->bestTime && result->challenge->ShowTimer()), result->unlocked};
    }
    if (const auto* start = std::any_cast<GameStartVO>(&data)) return {start->level, start->challenge};
    if (const auto* level = std::any_cast<const LevelVO*>(&data)) return {*level};
    const auto progress = GameProgressController::instance();
    const GameStartVO last = progress->GetLastPlayed();
    // The last run is resumed only if it was on a challenge other than the default one; otherwise
    // the map opens on the next level.
    if (last.level && last.challenge && last.challenge->type() != ChallengeType::Default)
        return {last.level, last.challenge};
    return {progress->GetNextLevel()};
}

// The arrival is taken by value because the routine outlives the expression in OnShowStart that
// creates it.
Engine::Routine ViewLevelSelect::RoutineShow(Arrival arrival) {
    auto& map = *_levelSelectEngine;
    const auto catalogue = DataController::instance();
    co_await map.Load();
    auto* layout = catalogue->levelSet().LevelSelectData();
    if (!map.IsLoaded() || !layout) co_return Engine::Application::instance().Fail("The map could not be loaded");
    SetUpSound();
    map.Render(*layout);

    // Without a level in the arrival, level 1 stands in so that the reference is valid, but the
    // index stays 0 and steers the choices below.
    const LevelVO& level = arrival.level ? *arrival.level : *catalogue->GetLevelAt(1, false);
    const int index = arrival.level ? catalogue->GetLevelIndex(&level) : 0;
    const bool isBonus = dynamic_cast<const BonusLevelVO*>(&level) != nullptr;
    const int challenge = IndexOf(arrival.challenge, level);
    // The intro plays for index 0 or a level with a single challenge, except for bonus levels and
    // when the last location was the bootstrap view.
    const bool afterIntro =
        !isBonus && (index == 0 || level.challenges().size() == 1) && !controller()->lastLocation().Is<ViewBootstrap>();
    OnShowComplete();

    if (afterIntro) {
        co_await RoutineIntro();
    } else if (arrival.levelComplete) {
        // Must be tested before challengeComplete: a completed level sets both flags, and the
        // other branch would skip the reveal.
        co_await RoutineReveal(arrival, index);
    } else if (arrival.challengeComplete) {
        map.MoveTo(index, challenge, isBonus, true, kUntimed, false);
        co_await Seconds(kBannerTime);
    } else if (index != 0 || isBonus) {
        map.SetSelected(index, isBonus);
        map.MoveTo(index, challenge, isBonus, true, kUntimed, true);
    } else {
        // Reached with index 0 straight from the bootstrap view: the camera goes to level 1, but
        // nothing is selected.
        map.MoveTo(1, challenge, false, true, kUntimed, false);
    }
    ToggleLock(false, false);
    // After the intro or a newly completed challenge the player has already waited, so the notice
    // comes without a further delay.
    co_await RoutineAnnounceAchievement(afterIntro || arrival.challengeComplete ? 0.0f : kNoticeDelay);
}

void ViewLevelSelect::SetUpSound() const {
    const auto& scenes = Engine::Scenes::instance();
    // Either controller may be missing from the scenes; its library is then not loaded.
    if (auto* effects = scenes.FindComponent<Audio::GameAudioController>())
        effects->Setup(Audio::LoadLibrary(_referenceSFX));
    if (auto* ambience = scenes.FindComponent<Audio::LevelSelectAmbienceController>()) {
        ambience->Setup(Audio::LoadLibrary(_referenceAmbience));
    }
}

Engine::Routine ViewLevelSelect::RoutineIntro() {
    _levelSelectEngine->SnapToY(LevelSelect::LevelSelectEngine::kWorldMinY);
    co_await Seconds(kIntroPause);
    _levelSelectEngine->SetSelected(1, false);
    _levelSelectEngine->MoveTo(1, 0, false, false, kIntroScrollTime, false);
    // The wait matches the time given to MoveTo, so the panel opens as the scroll is due to end,
    // about 3.1 seconds after the routine starts.
    co_await Seconds(kIntroScrollTime);
    HandleChallengeSelected(1, 0, false, false);
}

Engine::Routine ViewLevelSelect::RoutineReveal(Arrival arrival, int index) {
    auto& map = *_levelSelectEngine;
    map.MoveTo(index, 0, false, true, kUntimed, false);
    Audio::SFXController::instance()->Play("ChallengesRevealed", kRevealDelay);
    // The returned time sets the pace of the rest. If it is 2 seconds, unlocks start at 2.4, the
    // move to the next level starts at 2, and the panel opens at 3 with unlocks or at 2.6 without.
    const float revealTime = map.RevealChallenges(index, false, kRevealDelay);
    const bool hasUnlocks = !arrival.unlockedLevels.empty();
    if (hasUnlocks) Audio::SFXController::instance()->Play("LevelUnlock", revealTime + kUnlockDelay);
    map.RevealUnlockedLevels(arrival.unlockedLevels, revealTime + kUnlockDelay);
    co_await Seconds(revealTime);

    const LevelVO* next = DataController::instance()->GetNextLevel(arrival.level);
    // With no next level, or one whose main challenge is already complete, the camera stays on the
    // level just finished.
    if (!next || GameProgressController::instance()->IsComplete(next->mainChallenge())) co_return;
    map.SetSelected(index + 1, false);
    map.MoveTo(index + 1, 0, false, false, kNextLevelMoveTime, false);
    co_await Seconds(hasUnlocks ? kUnlockTime : kNextLevelMoveTime);
    HandleChallengeSelected(index + 1, 0, false, false);
}

// Returns at once if no achievement is cached.
Engine::Routine ViewLevelSelect::RoutineAnnounceAchievement(float delay) {
    const auto achievements = Model::ProgressAchievementController::instance();
    if (!achievements->HasCachedAchievement()) co_return;
    if (delay > 0.0f) co_await Seconds(delay);
    OpenOverlay<OverlayAchievementNotice>(achievements->cachedAchievement());
    // Cleared only after the overlay has been given it, so that the next visit to the map doesn't
    // announce it again.
    achievements->ClearCachedAchievement();
}

void ViewLevelSelect::OnUpdate() {
    if (IsActive()) _levelSelectEngine->Step(Engine::Time::deltaTime());
}

void ViewLevelSelect::OnHideStart() {
    // Comes first for two reasons: a sequence still waiting could otherwise unlock the map or open
    // a panel during the hide, and a later call would stop RoutineHide as well.
    StopAllRoutines();
    _levelSelectEngine->ToggleLock(true);
    controller()->CloseOverlay<OverlayChallengePanel>();
    StartRoutine(RoutineHide());
}

Engine::Routine ViewLevelSelect::RoutineHide() {
    // The unload is awaited before OnHideComplete, so the view doesn't count as hidden while its
    // map is still going.
    co_await _levelSelectEngine->Unload();
    Model::Services::LeaderboardCachingService::instance()->Clear();
    controller()->CloseOverlay<OverlayMenuBackground>();
    controller()->CloseOverlay<OverlayMenuButton>();
    MenuController::instance()->ResetToHidden();
    OnHideComplete();
}

void ViewLevelSelect::ToggleLock(bool locked, bool force) const {
    _levelSelectEngine->ToggleLock(locked);
    MenuController::instance()->ToggleButtonVisible(!locked, force);
}

// Closes the menu and any earlier panel before opening a new one. A negative level index means no
// selection, so it only closes them.
void ViewLevelSelect::HandleChallengeSelected(int levelIndex, int challengeIndex, bool isBonusLevel, bool force) {
    CloseOverlay<OverlayMenu>();
    CloseOverlay<OverlayChallengePanel>();
    if (levelIndex < 0) return;
    const LevelVO* level = DataController::instance()->GetLevelAt(levelIndex, isBonusLevel);
    const float nodeOffset = _levelSelectEngine->ScreenOffsetOf(levelIndex, isBonusLevel);
    OpenOverlay<OverlayChallengePanel>(LevelSelectedVO{level, levelIndex, challengeIndex, force, nodeOffset});
}

void ViewLevelSelect::HandleBack() {
    // While the menu or one of its panels is open, the back event is not for the map.
    if (!IsActive() || MenuController::instance()->state() != MenuController::State::Hidden) return;
    if (controller()->IsOverlayOpen<OverlayChallengePanel>()) {
        // Back with a challenge panel open clears the map's selection; without one it sends the
        // application to the background.
        _levelSelectEngine->ClearSelected();
    } else {
        Engine::Application::instance().MoveToBackground();
    }
}

}
